/*
 * Builds the ride's surroundings from the selected world and level: on creation it places one
 * level, sets its sky and turns on one scenery. Later, on start, it measures the track for a race.
 * Worlds 1 and 2 have their own level lists, and the multiplayer worlds share one table. The
 * placed level is kept in `gob`, from which the finish line is found.
 */
#include "gameplay/run/LevelsManager.h"

#include "gameplay/bike/BikeUpgrade.h"
#include "gameplay/run/LevelFinishTrigger.h"
#include "menus/Menu_Kovrin.h"
#include "menus/selection/SelectWorld_KN.h"
#include "platform/render/lighting/Environment.h"
#include "platform/render/lighting/Sky.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<LevelsManager> registration{"LevelsManager"};

constexpr int firstMultiPlayerWorld = 3;
constexpr Color canyonAmbient{0.735f, 0.664f, 0.535f, 1};
constexpr Color raceAmbient{0.976f, 0.89f, 0.725f, 1};

template <class Level>
const Level& chosenOf(const std::vector<Level>& levels) {
    // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound. With 10 levels, a request for 12 gives index 9 and one for -1 gives 0.
    if (levels.empty()) throw Fault{"world {} has no levels", *SelectWorld_KN::selectedWorld};
    return levels[std::clamp<int>(LevelsManager::levelToLoad, 0, std::ssize(levels) - 1)];
}

void clearAir(Color ambient) {
    environment().fog = false;
    environment().ambientSky = ambient;
}

}  // namespace

void MultiPlayerWorlds::describe(Schema<MultiPlayerWorlds>& schema) {
    schema.field("Level", &MultiPlayerWorlds::Level).field("SkyBox", &MultiPlayerWorlds::SkyBox);
}

void MultiPlayerPackage::describe(Schema<MultiPlayerPackage>& schema) {
    schema.field("Levels", &MultiPlayerPackage::Levels);
}

void LevelsManager::describe(Schema<LevelsManager>& schema) {
    schema.field("Level_obj", &LevelsManager::Level_obj)
        .field("WorldSky", &LevelsManager::WorldSky)
        .field("levels", &LevelsManager::levels)
        .field("levels_w2", &LevelsManager::levels_w2)
        .field("MultiPlayerWorldList", &LevelsManager::MultiPlayerWorldList)
        .field("gob", &LevelsManager::gob)
        .field("currentLvlObj", &LevelsManager::currentLvlObj)
        .field("levelToLoad", &levelToLoad)
        .field("mee", &mee);
}

void LevelsManager::onCreate() {
    mee = this;
    const auto& [canyon, harbour] = Level_obj;
    // Both sceneries go off first, so that at most the one `place` turns on is seen.
    canyon->setActive(false);
    harbour->setActive(false);

    const int world = SelectWorld_KN::selectedWorld;
    if (world == 1) {
        place(chosenOf(levels), WorldSky[0], *canyon);
        clearAir(canyonAmbient);
    } else if (world == 2) {
        // Does not call `clearAir`, so the harbour keeps the fog and ambient light already set.
        place(chosenOf(levels_w2), WorldSky[1], *harbour);
    } else if (world >= firstMultiPlayerWorld &&
               world - firstMultiPlayerWorld < std::ssize(MultiPlayerWorldList)) {
        // World 3 takes entry 0 and world 5 entry 2. A world outside the table matches no branch,
        // which leaves `gob` empty, and `onStart` checks for that.
        const MultiPlayerWorlds& race = chosenOf(MultiPlayerWorldList[world - firstMultiPlayerWorld].Levels);
        place(race.Level, race.SkyBox, *canyon);
        clearAir(raceAmbient);
    }
}

void LevelsManager::place(const std::shared_ptr<Template>& level, const std::shared_ptr<Sky>& sky,
                          Object& scenery) {
    gob = scene::instantiate(level);
    currentLvlObj = gob->get<Levelhandler>();
    environment().sky = sky;
    scenery.setActive(true);
}

void LevelsManager::onStart() {
    // Waits for the start, because the bike set-up comes after this object's creation and
    // `measureRace` needs its `Instance` and `StartPosition`.
    if (Menu_Kovrin::IsMultiPlayer && gob) measureRace();
    if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::InGame, 1, 0);
}

void LevelsManager::measureRace() const {
    BikeUpgrade& race = *BikeUpgrade::Instance;
    race.FinalPosition = gob->getInTree<LevelFinishTrigger>()->object().position();
    // Measured along x alone, whichever way the track runs: from 10 to 310 is 300, and a
    // difference in height adds nothing.
    race.distance = std::abs(race.StartPosition.x - race.FinalPosition.x);
    log::debug(" multiplayer Distance is {}", race.distance);
}

}  // namespace ridgerun

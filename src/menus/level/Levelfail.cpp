/*
 * Runs the fail page of the built-in levels, whose buttons are hit by rays from `targetCamera`.
 * Enabling it starts the entrance and a delayed `reveal`, which shows the background and lets taps
 * count. A tap then goes from `onUpdate` to `tap`, which picks the action by the name of the
 * object hit and hands the scene change to `LevelFail_Kovrin`.
 */
#include "menus/level/Levelfail.h"

#include "core/SoundManager.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/LevelsManager.h"
#include "menus/level/LevelFail_Kovrin.h"
#include "menus/level/SkipLevel_KN.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/Picking.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<Levelfail> registration{"Levelfail"};

constexpr float revealDelay = 0.5f;
// Width and height start at nothing while depth stays at 1.
constexpr Vec3 flat{0, 0, 1};
constexpr Vec3 pressedSize{1.2f};

}  // namespace

void Levelfail::describe(Schema<Levelfail>& schema) {
    schema.field("Home", &Levelfail::Home)
        .field("Replay", &Levelfail::Replay)
        .field("Bg", &Levelfail::Bg)
        .field("targetCamera", &Levelfail::targetCamera)
        .field("levelFail_KNRef", &Levelfail::levelFail_KNRef)
        .field("pauseBtn", &Levelfail::pauseBtn)
        .field("skipBtn", &Levelfail::skipBtn)
        .field("retryReady", &Levelfail::retryReady);
}

void Levelfail::onEnable() {
    Bg->setActive(false);
    // The page can be enabled more than once, so the wait for `reveal` starts afresh each time.
    retryReady = false;
    after(revealDelay, &Levelfail::reveal);
    // An older level keeps the page's object active, and hides the buttons instead.
    Home->setActive(true);
    Replay->setActive(true);
    growIn({Home, Replay}, {.time = 0.35f, .stagger = 0.45f, .ease = Ease::easeOutElastic}, flat);

    if (AdManager::instance)
        AdManager::instance->RunActions(AdManager::PageType::LF, LevelsManager::levelToLoad, 0);
    if (!SoundManager::ismutesound) object().getOrAdd<AudioSource>().play();
    if (pauseBtn) pauseBtn->setActive(false);
}

void Levelfail::reveal() {
    Bg->setActive(true);
    if (skipBtn) skipBtn->setActive(SkipLevel_KN::isOffered());
    retryReady = true;
}

void Levelfail::onUpdate() {
    for (const Touch& touch : input::touches()) {
        // Only the start of a touch counts. One that began before `retryReady` is not kept, so a
        // finger held down since then triggers nothing.
        if (retryReady && touch.phase == TouchPhase::Began) tap(touch.position);
    }
}

void Levelfail::tap(Vec2 point) {
    const RayHit hit = physics3d::raycast(targetCamera->rayThrough(point), {.layers = targetCamera->layers});
    // A pop-up over the page keeps its own taps.
    if (!hit || hit.object != picking::objectAt(point)) return;
    if (hit.object->name == "Home") {
        log::debug("GO home");
        leaveBy(hit.object);
        levelFail_KNRef->GoHome();
    } else if (hit.object->name == "Levelreplay") {
        leaveBy(hit.object);
        levelFail_KNRef->Replay();
    } else if (hit.object->name == "watchcoins") {
        // Watching a video does not leave the page, so the save point stays.
        LevelPage::watchVideoForCoins();
    }
}

// Both ways out drop the save point, and do so before the scene is loaded, so the next run does
// not resume from it.
void Levelfail::leaveBy(const Ref<Object>& button) {
    GameController::savepoint = GameController::noSavePoint;
    growIn({button}, {.time = 0.3f}, pressedSize);
}

}  // namespace ridgerun

/*
 * Handles contacts with bombs, stars and save points. The object's name decides first: a bomb
 * answers to wheels, while the others wait for the bike's body and act by Type. Bombs and stars go
 * through useUp, which lets one contact count and destroys the parent; save points stay and record
 * their position.
 */
#include "gameplay/run/BikeTrigger.h"

#include "core/SoundManager.h"
#include "gameplay/bike/RBike.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/GameEffectsControler.h"
#include "gameplay/traps/Wheels.h"
#include "menus/Menu_Kovrin.h"
#include "platform/render/Renderer.h"
#include "platform/render/lighting/Light.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<BikeTrigger> registration{"BikeTrigger"};

constexpr Vec3 savePointEffectOffset{0, -3, 0};

}  // namespace

void BikeTrigger::describe(Schema<BikeTrigger>& schema) {
    schema.field("Type", &BikeTrigger::Type)
        .field("savePointLight", &BikeTrigger::savePointLight)
        .field("savePointLight2", &BikeTrigger::savePointLight2);
}

void BikeTrigger::onTriggerEnter2D(const Contact& contact) {
    if (object().name == "BombShape") {
        if (isWheel(contact.other)) explode();
        // Returning here keeps a bomb from being handled by Type as well, whose default is
        // isSavePoint.
        return;
    }
    if (contact.other.name != "BikeCollisionBody") return;
    log::debug("bike collision...");
    if (Type == triggerType::isStar) collectStar();
    if (Type == triggerType::isSavePoint) reachSavePoint(contact.other);
}

// The first call finds usedUp false and returns true; a later one returns false, so a star touched
// by two colliders adds 1, not 2.
bool BikeTrigger::useUp() {
    object().parent()->destroy();
    return !std::exchange(usedUp, true);
}

void BikeTrigger::explode() {
    if (!useUp()) return;
    RBike::obj->Exploid();
    // The parent's position is read after useUp, so this relies on destroy() not taking the object
    // away at once.
    scene::instantiate("FireExplosion", {.position = object().parent()->position()});
    if (SoundManager::obj) SoundManager::obj->PlaySource2Clip(SoundManager::bomb, 0);
}

void BikeTrigger::collectStar() {
    if (!useUp()) return;
    GameController::starsCollected += 1;
    GameEffectsControler::playAt(&GameEffectsControler::stareffparent, object().position() - yAxis);
    if (SoundManager::obj) SoundManager::obj->PlaySource2Clip(SoundManager::star, 0);
}

// Alone, the player stores the point and lights it up. In multiplayer the player's own bike stores
// it on RBike and only whitens the lamp, while the opponent's stores nothing and goes on to
// lightUp.
void BikeTrigger::reachSavePoint(const Object& bike) {
    const Vec3 here = object().position();
    if (!Menu_Kovrin::IsMultiPlayer) {
        GameController::savepoint = here;
        log::debug("Save point  {}", toText(here));
    } else if (bike.tag != TrialBike::opponentTag) {
        if (savePointLight) savePointLight->material().color = colors::white;
        RBike::obj->SafePointPos_MultiPlayer = here;
        return;
    }
    lightUp();
}

void BikeTrigger::lightUp() {
    if (!savePointLight2) return;
    // The green colour is itself the record that the point was lit. It is read and set in one
    // step, so riding through again brings no second effect or sound.
    const bool wasLit = std::exchange(savePointLight2->color, colors::green) == colors::green;
    if (wasLit || !savePointLight) return;

    savePointLight->material().color = colors::white;
    GameEffectsControler::playAt(&GameEffectsControler::savePointEffect,
                                 object().position() + savePointEffectOffset);
    // In multiplayer only the opponent's bike gets this far, and its save points make no sound.
    if (SoundManager::obj && !Menu_Kovrin::IsMultiPlayer)
        SoundManager::obj->PlaySource2Clip(SoundManager::savePoint, 0);
}

}  // namespace ridgerun

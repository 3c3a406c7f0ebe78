/*
 * Plays the object's sound once at the start unless sound is muted, then follows the player's bike
 * at each update.
 */
#include "gameplay/bike/crash/Wake.h"

#include "core/SoundManager.h"
#include "gameplay/bike/RBike.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Wake> registration{"Wake"};

}  // namespace

void Wake::onStart() {
    if (!SoundManager::ismutesound) object().get<AudioSource>()->play();
}

void Wake::onUpdate() {
    if (!RBike::obj) return;
    Vec3 position = object().position();
    // Only x is replaced, so the height and depth stay.
    position.x = RBike::obj->object().position().x;
    object().setPosition(position);
}

}  // namespace ridgerun

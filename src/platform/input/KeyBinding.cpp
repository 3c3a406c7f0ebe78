/*
 * Plays held keys as a finger on the bound object, through the same event queue as a real finger.
 * Once a frame, `moveFinger` weighs the keys, the object's location and the finger it holds, then
 * posts a down, a move or an up if one is due.
 */
#include "platform/input/KeyBinding.h"

#include "platform/input/Controls.h"
#include "platform/scene/Object.h"
#include "platform/scene/Roster.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<KeyBinding> registration{"KeyBinding"};

PerLaunch<Roster<KeyBinding>> bindings;
PerLaunch<input::FingerId> nextFinger{input::firstKeyFinger};

}  // namespace

void KeyBinding::describe(Schema<KeyBinding>& schema) {
    schema.field("keys", &KeyBinding::keys).field("takesHeldKey", &KeyBinding::takesHeldKey);
}

void KeyBinding::moveFingers() {
    bindings->forEach([](KeyBinding& binding) { binding.moveFinger(); });
}

void KeyBinding::onEnable() { bindings->add(*this); }

void KeyBinding::onDisable() {
    bindings->remove(*this);
    lift(true);
}

void KeyBinding::moveFinger() {
    // With no keys listed this is true as well, so such a binding never presses.
    if (std::ranges::none_of(keys, input::keyHeld)) return lift(false);
    if (!finger && !takesHeldKey && std::ranges::none_of(keys, input::keyPressed)) return;

    const controls::Location location = controls::locate(object());
    // Cancelled, so a control that gets covered while its key is held does not take this as a tap.
    if (!location.reachable()) return lift(true);
    if (finger) return input::post(input::FingerMove{finger, location.position});
    // Ids run -3, -4 and so on, shared by the bindings and not reused, so a new finger is not
    // mistaken for one whose release is still queued.
    finger = (*nextFinger)--;
    input::post(input::FingerDown{finger, location.position, TouchSource::Key});
    // The press is this control's: the back key that works a back button asks no quit question besides.
    for (const Key key : keys) input::takeKeyPress(key);
}

void KeyBinding::lift(bool cancelled) {
    if (finger) input::post(input::FingerUp{std::exchange(finger, 0), cancelled});
}

}  // namespace ridgerun

/*
 * Runs the input step of each frame: queued events become touches, and touches become grips that
 * press and drag widgets. The queue is drained twice, since key bindings and the wheel's pinch
 * post fingers of their own after the first pass. Touches are delivered last, when the frame's
 * state is complete.
 */
#include <map>

#include "platform/input/Events.h"
#include "platform/input/Grip.h"
#include "platform/input/KeyBinding.h"
#include "platform/input/Picking.h"
#include "platform/input/Pinch.h"
#include "platform/input/Queue.h"
#include "platform/ui/ScrollView.h"

namespace ridgerun::input {
namespace {

constexpr float scrollPerNotch = 90;

PerLaunch<Pinch> pinch;
PerLaunch<std::map<int, Grip>> grips;  ///< By finger.

/// The wheel scrolls the list under the pointer, and pinches anywhere else.
void turnWheel(float notches) {
    const Ref<Object> under = notches != 0 ? picking::objectAt(pointer()) : nullptr;
    const Ref<ScrollView> list = under ? under->getUpwards<ScrollView>() : nullptr;
    if (list && list->isLive()) list->scrollBy(-notches * scrollPerNotch);
    // Runs every frame, with 0 too, because a pinch plays on over later frames.
    pinch->update(list ? 0 : notches);
}

void deliver(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const Ref<Object> under = picking::objectAt(touch.position);
        // A finger that lands on nothing gets no grip, so its later frames are ignored.
        if (under) grips->try_emplace(touch.finger, *under, touch.position);
    } else if (const auto grip = grips->find(touch.finger); grip != grips->end()) {
        grip->second.follow(touch);
        if (!touch.isDown()) grips->erase(grip);
    }
}

}  // namespace

void beginFrame() {
    queue::startFrame();
    queue::takeEvents();

    KeyBinding::moveFingers();
    turnWheel(queue::wheelNotches());
    queue::takeEvents();

    for (const Touch& touch : touches()) {
        if (touch.source != TouchSource::Wheel) deliver(touch);
    }
}

}  // namespace ridgerun::input

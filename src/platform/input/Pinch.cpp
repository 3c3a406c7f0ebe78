/*
 * Spreads the wheel's turn over several frames: the turn is kept as pixels still to go, and each
 * update posts one step of two fingers that go down, move and lift.
 */
#include "platform/input/Pinch.h"

#include "platform/input/Events.h"

namespace ridgerun {
namespace {

constexpr float startGap = 400;
constexpr float smallestGap = 20;
constexpr float pixelsPerNotch = 10;
constexpr float sharePerFrame = 0.3f;
constexpr float closeEnough = 0.05f;

}  // namespace

void Pinch::update(float notches) {
    using namespace input;
    const auto [left, right] = pinchFingers;
    toGo += notches * pixelsPerNotch;
    const bool arrived = std::abs(toGo) < closeEnough;

    if (!centre) {
        if (arrived || pointerHeld()) return void(toGo = 0);
        centre = pointer();
        gap = startGap;
        post(FingerDown{left, *centre - Vec2{gap / 2, 0}, TouchSource::Wheel});
        post(FingerDown{right, *centre + Vec2{gap / 2, 0}, TouchSource::Wheel});
    } else if (arrived || pointerHeld() || gap < smallestGap) {
        // What is still to go is kept, so a pinch that closed below the smallest gap starts again
        // at full width in the next frame, unless the pointer is held.
        centre.reset();
        post(FingerUp{left});
        post(FingerUp{right});
    } else {
        // One notch adds 10 pixels: the first move covers 3 and leaves 7, the next covers 2.1 and
        // leaves 4.9.
        gap += toGo * sharePerFrame;
        toGo -= toGo * sharePerFrame;
        post(FingerMove{left, *centre - Vec2{gap / 2, 0}});
        post(FingerMove{right, *centre + Vec2{gap / 2, 0}});
    }
}

}  // namespace ridgerun

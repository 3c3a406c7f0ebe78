/*
 * Turns pointer movement into a target x, `val`, and moves an object towards it a little in each
 * update. `followSwipes` must run first, since it notes where the press began and `aimFrom`
 * measures from there. swipeDetection aims once, at the release, and then glides; swipeHorizontal
 * aims again in each frame of a drag and stops at the release.
 */
#include "menus/widgets/Swipers.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<swipeDetection> swiped{"swipeDetection"};
const Registration<swipeHorizontal> dragged{"swipeHorizontal"};

// The limit tests include the limits themselves, so a target is sent this far inside them; exactly
// on a limit it would count as outside again.
constexpr float insideLimit = 0.05f;

void approach(Object& object, float x, float fraction) {
    const Vec3 now = object.position();
    object.setPosition({blend(now.x, x, fraction), now.y, now.z});
}

}  // namespace

void Swiper::describe(Schema<Swiper>& schema) {
    schema.field("speed", &Swiper::speed)
        .field("change", &Swiper::change)
        .field("val", &Swiper::val)
        .field("firstPressPos", &Swiper::firstPressPos)
        .field("secondPressPos", &Swiper::secondPressPos)
        .field("currentSwipe", &Swiper::currentSwipe);
}

void Swiper::aimFrom(const Object& base) {
    secondPressPos = input::pointer();
    currentSwipe = directionOf(secondPressPos - firstPressPos);
    // A press that hasn't moved sideways, or a direction too steep, leaves the old `val` in force.
    if (currentSwipe.x != 0 && std::abs(currentSwipe.y) < 0.5f)
        val = base.position().x + std::copysign(change, currentSwipe.x);
}

void Swiper::followSwipes() {
    if (input::pointerPressed()) firstPressPos = input::pointer();
    if (input::pointerReleased()) aimFrom(object());
}

void swipeDetection::onUpdate() {
    followSwipes();
    const float x = object().position().x;
    // `val` may lie outside the range. With a step of 50, a leftward swipe at x = 0 aims at -50;
    // the object glides that way, and the update after it passes -20 puts it back there.
    const float inRange = std::clamp(x, -20.0f, 0.0f);
    if (x == inRange) {
        approach(object(), val, frame::delta() * speed);
    } else {
        approach(object(), inRange, 1);
    }
}

void swipeHorizontal::describe(Schema<swipeHorizontal>& schema) {
    schema.inherit<Swiper>()
        .field("targ", &swipeHorizontal::targ)
        .field("ObjtoHave", &swipeHorizontal::ObjtoHave)
        .field("minLimit", &swipeHorizontal::minLimit)
        .field("maxLimit", &swipeHorizontal::maxLimit)
        .field("swipingisOn", &swipeHorizontal::swipingisOn)
        .field("firstTouch", &swipeHorizontal::firstTouch)
        .field("firstTouchPosX", &swipeHorizontal::firstTouchPosX)
        .operation("swipingisOut", &swipeHorizontal::swipingisOut);
}

void swipeHorizontal::onUpdate() {
    followSwipes();
    if (input::pointerHeld()) {
        if (!std::exchange(firstTouch, true)) firstTouchPosX = input::pointer().x;
        swipingisOn = !scene::find(ObjtoHave)->get<ScreenTexture>()->hitTest(input::pointer());
        log::debug("POSES{} {}", firstPressPos.x, firstTouchPosX);
    }
    // Comes after the block above, which may have just switched the drag on, so nothing moves in
    // the frame of a release.
    if (input::pointerReleased()) swipingisOn = firstTouch = false;
    if (swipingisOn) dragTarget();
}

void swipeHorizontal::dragTarget() {
    log::debug("loop");
    // Aiming anew from where the target now stands keeps `val` a full step ahead, so a sideways
    // drag moves at an even pace: 20 * 0.05 = 1 unit a second with the default step and speed.
    aimFrom(*targ);
    const float x = targ->position().x;
    if (x >= maxLimit) {
        log::debug("x>={}", maxLimit);
        approach(*targ, maxLimit - insideLimit, frame::delta() * 0.5f);
    } else if (x <= minLimit) {
        log::debug("x<={}", minLimit);
        swipingisOut();
        approach(*targ, minLimit + insideLimit, 1);
    } else {
        log::debug("else all");
        approach(*targ, val, frame::delta() * speed);
    }
}

}  // namespace ridgerun

/*
 * Keeps two values in pages for each axis: currentValue, the target, and smoothValue, the position
 * shown. In each physics step a dragging finger sets smoothValue directly; when none drags, a
 * spring moves it towards currentValue. Touches go from screen points to GUI pixels and on through
 * the inverse of matrix into control space, where areas are tested. A release picks the new
 * target, from the pace of the drag or the edge clicked. Drags use the partFactor that Setup works
 * out, so a later change to pxDistBetweenValues needs another Setup.
 */
#include "editor/widgets/SwipeControlXY.h"

#include <numeric>

#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/scene/Describe.h"
#include "platform/sprites/Affine.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<SwipeControlXY> registration{"SwipeControlXY"};

// In pages.
constexpr float overshoot = 0.12f;
constexpr float smoothDragOffset = 0.2f;  ///< A release that heads less far from the target is no fling.

constexpr float clickRadius = 5;
constexpr float glideSeconds = 0.3f;

Vec2 toGui(Vec2 screenPoint) { return {screenPoint.x, display::size().y - screenPoint.y}; }

}  // namespace

void SwipeControlXY::describe(Schema<SwipeControlXY>& schema) {
    void (SwipeControlXY::*const halveActiveArea)() = &SwipeControlXY::CalculateEdgeRectsFromActiveArea;
    schema.field("canClickable", &canClickable)
        .field("controlEnabled", &SwipeControlXY::controlEnabled)
        .field("skipAutoSetup", &SwipeControlXY::skipAutoSetup)
        .field("allowInput", &SwipeControlXY::allowInput)
        .field("clickEdgeToSwitch", &SwipeControlXY::clickEdgeToSwitch)
        .field("pxDistBetweenValues", &SwipeControlXY::pxDistBetweenValues)
        .field("startValue", &SwipeControlXY::startValue)
        .field("currentValue", &SwipeControlXY::currentValue)
        .field("maxValue", &SwipeControlXY::maxValue)
        .field("activeArea", &SwipeControlXY::activeArea)
        .field("leftEdgeRectForClickSwitch", &SwipeControlXY::leftEdgeRectForClickSwitch)
        .field("rightEdgeRectForClickSwitch", &SwipeControlXY::rightEdgeRectForClickSwitch)
        .field("smoothValue", &SwipeControlXY::smoothValue)
        .field("maxSpeed", &SwipeControlXY::maxSpeed)
        .field("debug", &SwipeControlXY::debug)
        .operation("Setup", &SwipeControlXY::Setup)
        .field("partFactor", &SwipeControlXY::partFactor)
        .field("fingerStartArea", &SwipeControlXY::fingerStartArea)
        .field("touched", &SwipeControlXY::touched)
        .field("smoothStartPos", &SwipeControlXY::smoothStartPos)
        .field("mStartPos", &SwipeControlXY::mStartPos)
        .field("pos", &SwipeControlXY::pos)
        .field("tPos", &SwipeControlXY::tPos)
        .field("tempMove", &SwipeControlXY::tempMove)
        .field("realtimeStamp", &SwipeControlXY::realtimeStamp)
        .operation("SetActiveArea", &SwipeControlXY::SetActiveArea)
        .operation("SetEdgeRects", &SwipeControlXY::SetEdgeRects)
        .operation("CalculateEdgeRectsFromActiveArea", halveActiveArea);
    describeReading(schema, "xVelocity", [](SwipeControlXY& self) { return self.velocity.x; });
    describeReading(schema, "yVelocity", [](SwipeControlXY& self) { return self.velocity.y; });
    describeConstants(schema, {{"smoothDragOffset", Vec2{smoothDragOffset}}});
}

void SwipeControlXY::onStart() {
    if (clickEdgeToSwitch && !allowInput)
        log::warning(
            "You have enabled clickEdgeToSwitch, but it will not work because allowInput is disabled!");
    if (pxDistBetweenValues == Vec2{0})
        log::warning("pxDistBetweenValues is zero - you won't be able to swipe with this setting...");
    run(setUpSoon());
}

Routine SwipeControlXY::setUpSoon() {
    co_await seconds(0.2f);
    if (!skipAutoSetup) Setup();
}

void SwipeControlXY::Setup() {
    for (const int axis : {0, 1})
        partFactor[axis] = pxDistBetweenValues[axis] == 0 ? 0 : 1 / pxDistBetweenValues[axis];
    // currentValue takes startValue while smoothValue takes the old target, rounded: with
    // currentValue 2 and startValue 5, the control shows page 2 and glides to 5.
    smoothValue = glm::roundEven(std::exchange(currentValue, startValue));
    if (leftEdgeRectForClickSwitch == Rect{}) CalculateEdgeRectsFromActiveArea();
    // follow undoes this matrix, and an all-zero one has no inverse.
    if (matrix == Mat4{0}) matrix = Mat4{1};
}

void SwipeControlXY::CalculateEdgeRectsFromActiveArea(Rect area) {
    const float half = area.width / 2;
    SetEdgeRects({area.x, area.y, half, area.height}, {area.x + half, area.y, half, area.height});
}

void SwipeControlXY::SetEdgeRects(Rect left, Rect right) {
    leftEdgeRectForClickSwitch = left;
    rightEdgeRectForClickSwitch = right;
}

void SwipeControlXY::onPhysicsStep() {
    if (!controlEnabled) return;
    // The stamp moves on during drags too, so the first glide after a release covers one step and
    // not the whole drag.
    const float elapsed = frame::realTime() - std::exchange(realtimeStamp, frame::realTime());

    // The pointer is one of the touches, and the only one that can click.
    const bool hasPointer = input::pointerHeld() || input::pointerReleased();
    touched = false;
    for (const Touch& touch : input::touches()) {
        if (allowInput && touch.source != TouchSource::Wheel)
            touched |= follow(touch, hasPointer && touch.position == input::pointer());
    }
    // A release still counts as touched in its own step, so the glide to the new target begins in
    // the next one.
    if (touched) return;
    for (const int axis : {0, 1}) glide(axis, elapsed);
}

bool SwipeControlXY::follow(const Touch& touch, bool isPointer) {
    pos = toGui(touch.position);
    tPos = Affine::of(matrix).undo(pos);
    log::debug("{} inside {}?", toText(tPos), toText(activeArea));
    if (isPointer) {
        canClickable = false;
        if (touch.phase == TouchPhase::Began) tempMove = pos;
    }

    const auto finger = static_cast<std::size_t>(touch.finger);
    if (finger >= fingerStartArea.size()) return false;
    bool& drags = fingerStartArea[finger];
    if (touch.phase == TouchPhase::Began) {
        // Decided once, at touch down: a drag that began inside goes on outside the area, and one
        // that began outside never takes hold.
        drags = activeArea.contains(tPos);
        if (drags) log::debug("hit!");
    }
    if (!drags) return false;
    drag(touch, isPointer);
    drags = touch.isDown();
    return true;
}

void SwipeControlXY::drag(const Touch& touch, bool isPointer) {
    if (touch.phase == TouchPhase::Began) {
        // Chosen so that the formula below first gives the present smoothValue, and nothing jumps
        // under the finger. With a factor of 0.005, moving 100 to the left then adds 0.5 pages.
        smoothStartPos = smoothValue + tPos * partFactor;
        // Without this, a short drag would be averaged with positions from the drag before it.
        prevSmoothValue.fill(smoothValue);
        mStartPos = tPos;
    }
    smoothValue = glm::max(glm::min(smoothStartPos - tPos * partFactor, maxValue + overshoot), -overshoot);

    // Must come before the history shifts, so that the average covers the steps before this one
    // and fling can measure the lead over them.
    if (touch.phase == TouchPhase::Ended) isPointer ? releasePointer() : fling();

    std::shift_right(prevSmoothValue.begin(), prevSmoothValue.end(), 1);
    prevSmoothValue.front() = smoothValue;
}

void SwipeControlXY::releasePointer() {
    canClickable = pos == tempMove;
    log::debug("tempMove{} & pos{}canClickable:{}", toText(tempMove), toText(pos), log::flag(canClickable));
    if (glm::distance(tPos, mStartPos) >= clickRadius) return fling();
    if (!clickEdgeToSwitch) return;

    if (leftEdgeRectForClickSwitch.contains(tPos)) {
        currentValue.x = std::max(currentValue.x - 1, 0.0f);
    } else if (rightEdgeRectForClickSwitch.contains(tPos)) {
        currentValue.x = std::min(currentValue.x + 1, maxValue.x);
    }
}

void SwipeControlXY::fling() {
    // How far the drag runs ahead of its recent mean. From page 0 at 0.05 pages a step, a release
    // at 0.4 has a mean of 0.25 and a lead of 0.15; predicted is 0.55, so page 1 becomes the
    // target before the drag is half way there.
    const Vec2 lead = smoothValue - GetAvgValue();
    const Vec2 predicted = smoothValue + lead;
    for (const int axis : {0, 1}) {
        // Too close to the present target: it stays, and the glide brings the position back.
        if (std::abs(currentValue[axis] - predicted[axis]) <= smoothDragOffset) continue;
        currentValue[axis] = std::max(0.0f, std::min(std::nearbyint(predicted[axis]), maxValue[axis]));
        velocity[axis] = lead[axis];
    }
}

Vec2 SwipeControlXY::GetAvgValue() const {
    return std::accumulate(prevSmoothValue.begin(), prevSmoothValue.end(), Vec2{0}) /
           static_cast<float>(prevSmoothValue.size());
}

/// One step of a critically damped spring that never passes its target.
void SwipeControlXY::glide(int axis, float seconds) {
    constexpr float omega = 2 / glideSeconds;
    const float u = omega * seconds;
    // Approximates exp(-u), about 0.875 for a step of 0.02 seconds. It stays between 0 and 1
    // however long the step, so the spring cannot blow up.
    const float decay = 1 / (1 + u + 0.48f * u * u + 0.235f * u * u * u);

    const float from = smoothValue[axis], target = currentValue[axis];
    // Limits the speed by limiting the distance that the spring feels: 20 pages a second gives 6
    // pages.
    const float reach = std::abs(maxSpeed[axis]) * glideSeconds;
    const float change = std::clamp(from - target, -reach, reach);
    const float pull = (velocity[axis] + omega * change) * seconds;
    const float next = from - change + (change + pull) * decay;

    // True if the step crosses or meets the target from either side. It then stops there with no
    // speed left, instead of swinging back.
    const bool arrives = (target > from) == (next > target);
    smoothValue[axis] = arrives ? target : next;
    velocity[axis] = arrives ? 0 : (velocity[axis] - omega * pull) * decay;
}

void SwipeControlXY::onGui() {
    if (!debug) return;
    if (!input::touches().empty()) {
        const Vec2 finger = toGui(input::touches().front().position);
        gui::label({finger.x + 15, finger.y - 60, 200, 100},
                   fmt::format("pos : {}\ntPos: {}", toText(pos), toText(tPos)));
    }
    gui::setMatrix(matrix);
    gui::box(activeArea);
}

}  // namespace ridgerun

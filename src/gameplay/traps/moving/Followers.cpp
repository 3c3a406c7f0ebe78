/*
 * Makes objects glide towards a target's position and rotation, covering a share of the remaining
 * way each frame. circleComponent1 follows for a limited time once its routine has waited out the
 * delay; AngleRotateTrigger starts after a 3D collision and does not stop.
 */
#include "gameplay/traps/moving/Followers.h"

#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<circleComponent1> passing{"circleComponent1"};
const Registration<AngleRotateTrigger> lasting{"AngleRotateTrigger"};

constexpr float followSeconds = 3;

void approach(Object& mover, const Object& goal, float rate) {
    // The rate is a speed, not a time, even where a field called `duration` is passed. At rate 2
    // and a frame of 0.02 s the share is 0.04, so a gap of 10 shrinks to 9.6 and then to 9.216.
    const float share = rate * frame::delta();
    mover.setPosition(blend(mover.position(), goal.position(), share));
    mover.setRotation(blend(mover.rotation(), goal.rotation(), share));
}

}  // namespace

void circleComponent1::describe(Schema<circleComponent1>& schema) {
    schema.field("duration", &circleComponent1::duration)
        .field("delay", &circleComponent1::delay)
        .field("targetObj", &circleComponent1::targetObj)
        .field("canRotate", &circleComponent1::canRotate)
        .field("speed", &circleComponent1::speed)
        .operation("rotate", &circleComponent1::rotate)
        .operation("delaytoRotate", &circleComponent1::delaytoRotate);
}

Routine circleComponent1::delaytoRotate() {
    co_await seconds(delay);
    canRotate = true;
    // The delay counts twice: with a delay of 1, following runs from second 1 to second 5.
    co_await seconds(delay + followSeconds);
    canRotate = false;
}

void circleComponent1::onUpdate() {
    if (!canRotate || !targetObj) return;
    approach(*object().parent(), object().tag == "moveObj" ? *targetObj : *targetObj->parent(), duration);
}

// One call makes one step, sized by the current frame, so a lasting motion needs a call in each
// frame. `targetObj` has to be set.
void circleComponent1::rotate() { approach(object(), *targetObj, speed); }

void AngleRotateTrigger::describe(Schema<AngleRotateTrigger>& schema) {
    schema.field("duration", &AngleRotateTrigger::duration)
        .field("delay", &AngleRotateTrigger::delay)
        .field("objectToMove", &AngleRotateTrigger::objectToMove)
        .field("targetObj", &AngleRotateTrigger::targetObj)
        .field("canRotate", &AngleRotateTrigger::canRotate)
        .operation("delaytoRotate", &AngleRotateTrigger::delaytoRotate);
}

void AngleRotateTrigger::onCollisionEnter3D(const Contact& contact) {
    log::debug("{}", contact.other.name);
    run(delaytoRotate());
}

Routine AngleRotateTrigger::delaytoRotate() {
    co_await seconds(delay);
    // Nothing here clears this again, so further collisions only set it once more.
    canRotate = true;
}

void AngleRotateTrigger::onUpdate() {
    if (canRotate) approach(*objectToMove, *targetObj, duration);
}

}  // namespace ridgerun

/*
 * Takes the bike aboard a platform, moves it past a marker and releases it. The front wheel's
 * contact makes the bike a child of `MoveObj` and starts `delaytoMove`, which two seconds later
 * moves the back gate and sets `canMove`. From then on `onUpdate` counts frames, steps the
 * platform and finally calls `arrive`, whose `frontGateOpen` ends the ride.
 */
#include "gameplay/traps/moving/truckCarrier.h"

#include "gameplay/bike/RBike.h"
#include "gameplay/traps/Wheels.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<truckCarrier> registration{"truckCarrier"};

constexpr float boardingSeconds = 2;
constexpr float gateSeconds = 0.2f;
constexpr int framesBeforeLeaving = 60;
constexpr float stridePerFrame = 0.1f;

}  // namespace

void truckCarrier::describe(Schema<truckCarrier>& schema) {
    schema.field("backGate", &truckCarrier::backGate)
        .field("frontGate", &truckCarrier::frontGate)
        .field("MoveObj", &truckCarrier::MoveObj)
        .field("targetObj", &truckCarrier::targetObj)
        .field("posToIncrease", &truckCarrier::posToIncrease)
        .field("collidedOnce", &truckCarrier::collidedOnce)
        .field("canMove", &truckCarrier::canMove)
        .field("frontGateOpen", &truckCarrier::frontGateOpen)
        .field("targetReference", &truckCarrier::targetReference)
        .field("count", &truckCarrier::count)
        .operation("delaytoMove", &truckCarrier::delaytoMove);
}

void truckCarrier::onTriggerEnter2D(const Contact& contact) {
    if (collidedOnce || !isFrontWheel(contact.other)) return;
    run(delaytoMove());
    collidedOnce = true;
    // Must come before `bikeSet`, which climbs two parents up from this reference.
    targetReference = contact.other;
    bikeSet().setParent(MoveObj);
}

Routine truckCarrier::delaytoMove() {
    co_await seconds(boardingSeconds);
    canMove = true;
    moveGate(*backGate, posToIncrease);
}

void truckCarrier::onUpdate() {
    // The count rises only while the ride is on: 59 frames pass at rest and the platform takes its
    // first step on the 60th.
    if (!canMove || frontGateOpen || ++count < framesBeforeLeaving) return;
    if (MoveObj->position().x <= targetObj->position().x) MoveObj->moveBy({stridePerFrame, 0, 0});
    // Tested after the step, so the gate opens in the very frame in which the marker is passed.
    // Being level with it is not enough.
    if (MoveObj->position().x > targetObj->position().x) arrive();
}

void truckCarrier::arrive() {
    if (targetReference) bikeSet().setParent(RBike::obj ? RBike::obj->BikeParent : nullptr);
    // The opposite sign to the back gate: with `posToIncrease` 2 the back gate goes up by 2 and
    // this one down by 2.
    moveGate(*frontGate, -posToIncrease);
    frontGateOpen = true;
}

void truckCarrier::moveGate(Object& gate, float rise) const {
    tween::moveTo(gate, {.y = gate.position().y + rise}, {.time = gateSeconds, .ease = Ease::spring});
}

}  // namespace ridgerun

/*
 * Moves scenery on a sine of game time. `Oscillator` blends between two end values fixed at the
 * start, and its subclasses decide whether those are positions or angles. `Boat` stands apart and
 * writes its height and roll directly.
 */
#include "gameplay/scenery/Oscillators.h"

#include <cmath>

#include "platform/scene/Describe.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<pingPongMove> move{"pingPongMove"};
const Registration<pingpongrot> turn{"pingpongrot"};
const Registration<Boat> boat{"Boat"};

constexpr float waveSpeed = 1;
constexpr float moveDis = 0.2f;
constexpr float rollDegrees = 3;
constexpr float rollLead = 1.5f;  ///< Radians by which the roll runs ahead of the rise.

}  // namespace

void Boat::describe(Schema<Boat>& schema) {
    schema.field("orgY", &Boat::orgY);
    describeConstants(schema, {{"waveSpeed", waveSpeed}, {"moveDis", moveDis}});
}

void Oscillator::describe(Schema<Oscillator>& schema) {
    schema.field("speed", &Oscillator::speed)
        .field("factor", &Oscillator::factor)
        .field("startPos", &Oscillator::startPos)
        .field("endPos", &Oscillator::endPos)
        .field("isTriggerControled", &Oscillator::isTriggerControled)
        .field("qStart", &Oscillator::qStart)
        .field("qEnd", &Oscillator::qEnd);
}

void Oscillator::onStart() {
    // Both ends are measured from the untouched value, so this has to run before the first update
    // changes it.
    qStart = value() + startPos;
    qEnd = value() + endPos;
}

void Oscillator::onUpdate() {
    if (isTriggerControled) return;
    // Turns the sine into a blend weight: a `factor` of 1 covers 0 to 1, and 0.5 only 0.25 to
    // 0.75.
    setValue(blend(qStart, qEnd, (std::sin(frame::time() * speed) * factor + 1) / 2));
}

void Boat::onUpdate() {
    const float phase = frame::time() * waveSpeed;
    const Vec3 position = object().position();
    // The height is computed from `orgY` and so cannot drift; x and z are read afresh, which lets
    // something else carry the boat.
    object().setPosition({position.x, orgY + moveDis * std::sin(phase), position.z});
    object().setLocalEuler({Vec2(object().localEuler()), rollDegrees * std::sin(phase + rollLead)});
}

}  // namespace ridgerun

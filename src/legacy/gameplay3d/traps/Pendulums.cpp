/*
 * Swings objects between two rotations by a sine of the clock, and can hold some of them still
 * until a wheel touches a plate. onStart works out the two ends, and onUpdate blends them. Plate
 * and pendulums are linked only through the static canMovePend.
 */
#include "legacy/gameplay3d/traps/Pendulums.h"

#include "legacy/gameplay3d/OlderLevel.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<Pend> pendRegistration{"Pend"};
const Registration<pendulumTrigger> pendulumTriggerRegistration{"pendulumTrigger"};

}  // namespace

void Pend::describe(Schema<Pend>& schema) {
    schema.field("angle", &Pend::angle)
        .field("speed", &Pend::speed)
        .field("factor", &Pend::factor)
        .field("Angles", &Pend::Angles)
        .field("pendTrigger", &Pend::pendTrigger)
        .field("qStart", &Pend::qStart)
        .field("qEnd", &Pend::qEnd);
}

void Pend::onStart() {
    qStart = turnAbout(Angles, angle);
    qEnd = turnAbout(Angles, -angle);
}

void Pend::onUpdate() {
    if (pendTrigger && !pendulumTrigger::canMovePend) return;
    // With factor 1, a sine of 0 gives 0.5, the middle of the swing. With factor 2, a sine of 0.5
    // already gives (1 + 1) / 2 = 1, and the clamp holds it at qEnd until the sine falls again.
    const float weight = clamp01((glm::sin(frame::time() * speed) * factor + 1) / 2);
    // A weighted sum of two unit quaternions can be shorter than 1, so it must be normalised to
    // serve as a rotation.
    object().setRotation(glm::normalize(qStart * (1 - weight) + qEnd * weight));
}

void pendulumTrigger::describe(Schema<pendulumTrigger>& schema) { schema.field("canMovePend", &canMovePend); }

void pendulumTrigger::onCollisionEnter3D(const Contact& contact) {
    if (olderLevel::isWheel(contact.other)) canMovePend = true;
}

}  // namespace ridgerun

/*
 * Numbers colliders as they are made, lists their settings and decides by layer which may meet.
 */
#include "platform/physics/Collider.h"

#include "platform/scene/Object.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
PerLaunch<int> collidersMade;
}

Collider::Collider() : number(collidersMade += 1) {}

void Collider::describe(Schema<Collider>& schema) {
    schema.property("trigger", &Collider::isTrigger, &Collider::setTrigger)
        .field("friction", &Collider::friction)
        .field("bounce", &Collider::bounce)
        .field("ignores", &Collider::ignores);
}

// `refit` runs after the flag is stored, and only if it changed.
void Collider::setTrigger(bool on) {
    if (std::exchange(trigger, on) != on) refit();
}

// One side's refusal is enough: a collider ignoring layer 22 meets nothing there, whatever the
// other ignores.
bool Collider::canMeet(const Collider& other) const {
    return letMeet(object().layer, ignores, other.object().layer, other.ignores);
}

}  // namespace ridgerun

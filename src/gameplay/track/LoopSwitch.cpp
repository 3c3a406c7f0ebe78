/*
 * Follows one rider through a loop and slides its two gates along z to suit. Each frame the
 * rider's offset tells whether the bike is outside the ring, in its upper half or in its lower
 * half. The lower half alone can't tell the way in from the way out, so there the last known
 * answer is kept.
 */
#include "gameplay/track/LoopSwitch.h"

#include <algorithm>

#include "gameplay/bike/RBike.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<LoopSwitch> registration{"LoopSwitch"};

constexpr float gateSeconds = 0.3f;
/// Beyond the ring by this much, the whole bike is clear of it.
constexpr float clearance = 2.5f;

}  // namespace

void LoopSwitch::describe(Schema<LoopSwitch>& schema) {
    schema.field("wayUp", &LoopSwitch::wayUp)
        .field("wayDown", &LoopSwitch::wayDown)
        .field("rider", &LoopSwitch::rider)
        .field("radius", &LoopSwitch::radius)
        .field("travel", &LoopSwitch::travel);
}

void LoopSwitch::onStart() { setGate(*wayDown, false, travel); }

void LoopSwitch::onUpdate() {
    if (!rider && !RBike::obj) return;
    const Vec3 offset = (rider ? *rider : RBike::obj->object()).position() - object().position();
    const bool isOutside = std::abs(offset.x) > radius + clearance;
    const bool isOverhead = !isOutside && offset.y > 0;
    // Outside, being on the right counts as past the top; overhead, being on the left does.
    if (isOutside || isOverhead) isPastTheTop = (offset.x > 0) == isOutside;

    const float stride = travel * frame::delta() / gateSeconds;
    setGate(*wayUp, isOverhead || !isPastTheTop, stride);
    setGate(*wayDown, isOverhead || isPastTheTop, stride);
}

void LoopSwitch::setGate(Object& gate, bool closed, float stride) const {
    Vec3 position = gate.localPosition();
    const float z = std::clamp(position.z + (closed ? -stride : stride), 0.0f, travel);
    // The collider changes only on a frame that moves the gate, so it switches as the slide
    // begins.
    if (z == position.z) return;
    position.z = z;
    gate.setLocalPosition(position);
    gate.get<Collider2D>()->setEnabled(closed);
}

}  // namespace ridgerun

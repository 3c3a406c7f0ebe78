/*
 * Gives objects simple ways to follow a target. RCamFollow fixes a direction in the world at its
 * start and closes part of the gap at each update, while the two trailing followers share one
 * eased step towards a point in the target's own space and differ in the axis and in whether they
 * turn.
 */
#include "gameplay/camera/SimpleFollowers.h"

#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<RCamFollow> camFollow{"RCamFollow"};
const Registration<SmoothFollow2> facing{"SmoothFollow2"};
const Registration<SmoothFollow_2> sideOn{"SmoothFollow_2"};
const Registration<TargetPlayerForControls> detacher{"TargetPlayerForControls"};

}  // namespace

void RCamFollow::describe(Schema<RCamFollow>& schema) {
    schema.field("Target", &RCamFollow::Target)
        .field("dir", &RCamFollow::dir)
        .field("dist", &RCamFollow::dist);
}

// Taken once, so later turns of the target do not swing the follower round it.
void RCamFollow::onStart() { dir = directionOf(object().position() - Target->position()); }

void RCamFollow::onUpdate() {
    // Half the gap goes at each update: 8 away becomes 4, then 2.
    object().setPosition(blend(object().position(), Target->position() + dir * dist, 0.5f));
}

void TrailingFollower::describe(Schema<TrailingFollower>& schema) {
    schema.field("target", &TrailingFollower::target)
        .field("distance", &TrailingFollower::distance)
        .field("height", &TrailingFollower::height)
        .field("damping", &TrailingFollower::damping)
        .field("smoothRotation", &TrailingFollower::smoothRotation)
        .field("followBehind", &TrailingFollower::followBehind)
        .field("rotationDamping", &TrailingFollower::rotationDamping);
}

void TrailingFollower::trail(Vec3 axis) {
    // The point is given in the target's space and so turns with it. The default values put it 3
    // up and 3 back along the axis.
    const Vec3 wanted = target->toWorld(height * yAxis + (followBehind ? -distance : distance) * axis);
    object().setPosition(blend(object().position(), wanted, damping * frame::delta()));
}

void SmoothFollow2::onUpdate() {
    trail(zAxis);
    // Without smoothing the object faces the target at once, and the damped turn below is left
    // out.
    if (!smoothRotation) return object().lookAt(target->position(), target->up());
    const Quat facingTarget = lookRotation(target->position() - object().position(), xAxis);
    object().setRotation(blend(object().rotation(), facingTarget, rotationDamping * frame::delta()));
}

}  // namespace ridgerun

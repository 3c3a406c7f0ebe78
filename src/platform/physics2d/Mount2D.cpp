/*
 * Keeps one solver body in line with an object. A moved object is either jumped to or, if the body
 * is not dynamic, chased with a velocity that arrives in one step. The solver knows only x, y and
 * an angle, so depth and tilt are kept aside and `pose` puts them back.
 */
#include "platform/physics2d/Mount2D.h"

#include <cmath>

#include "platform/physics/Tether.h"
#include "platform/scene/Object.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

constexpr float longestGlide = 1.5f;
constexpr float widestGlide = 0.8f;  ///< Radians.

}  // namespace

float planeAngle(Quat rotation) {
    const Vec3 right = rotation * xAxis;
    return std::atan2(right.y, right.x);
}

Mount2D::Mount2D(b2World& world, const Object& owner, b2BodyType type) : object(owner) {
    b2BodyDef definition;
    definition.type = type;
    solid = world.CreateBody(&definition);
    jump();
}

Mount2D::~Mount2D() { solid->GetWorld()->DestroyBody(solid); }

Pose Mount2D::pose() const {
    return {Vec3{plain(solid->GetPosition()), z}, glm::angleAxis(solid->GetAngle(), zAxis) * tilt};
}

void Mount2D::jump() {
    const Pose target = Pose::of(object);
    seenVersion = object.transformVersion();
    if (!target.isSound()) return;

    // Moving a body does not wake its neighbours; a box asleep on a floor that jumps away would
    // stay in the air.
    for (b2ContactEdge* edge = solid->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    const float angle = nearestAngle(target.rotation);
    solid->SetTransform(native(target.position), angle);
    solid->SetAwake(true);
    z = target.position.z;
    tilt = glm::angleAxis(-angle, zAxis) * target.rotation;
}

void Mount2D::chase(int step) {
    if (firstStep < 0) firstStep = step;
    if (object.transformVersion() == seenVersion) {
        // The velocity was meant for one step, so a body whose object now rests must be stopped. A
        // second call for the same step leaves it alone.
        if (glideStep >= 0 && glideStep != step) stop();
        return;
    }
    seenVersion = object.transformVersion();
    const Pose target = Pose::of(object);
    const b2Vec2 way = native(target.position) - solid->GetPosition();
    const float turn = nearestAngle(target.rotation) - solid->GetAngle();
    // Written as a negation so that NaN leads to a jump too.
    if (step == firstStep || !(way.Length() < longestGlide && std::abs(turn) < widestGlide)) {
        stop();
        return jump();
    }

    if (solid->GetType() == b2_staticBody) {
        solid->SetType(b2_kinematicBody);
        // The change of type drops the contacts; this has them found again before the step.
        solid->SetTransform(solid->GetPosition(), solid->GetAngle());
    }
    solid->SetLinearVelocity(1 / frame::step * way);
    solid->SetAngularVelocity(turn / frame::step);
    glideStep = step;
}

float Mount2D::nearestAngle(Quat rotation) const {
    // With the body at 6.2 and the object at -0.1, the remainder is about -0.017 and the result
    // 6.183, so the body does not spin back almost a full turn.
    return solid->GetAngle() + std::remainder(planeAngle(rotation) - solid->GetAngle(), 2 * b2_pi);
}

void Mount2D::stop() {
    solid->SetLinearVelocity(b2Vec2_zero);
    solid->SetAngularVelocity(0);
    glideStep = -1;
}

}  // namespace ridgerun

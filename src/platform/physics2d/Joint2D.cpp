/*
 * Builds the solver's joints from the fields of two kinds of joint. Enabling one only enlists it
 * with `World2D`, which calls `join` during a step once the bodies it needs are there. Their poses
 * at that moment become the zero of angles and travel. Limits, motor and spring are read in
 * `join`, so a change to them takes effect when the joint is next made.
 */
#include "platform/physics2d/Joint2D.h"

#include "platform/physics2d/Mount2D.h"
#include "platform/physics2d/World2D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<HingeJoint2D> hinge{"HingeJoint2D"};
const Registration<WheelJoint2D> wheel{"WheelJoint2D"};

}  // namespace

void Joint2D::describe(Schema<Joint2D>& schema) {
    schema.field("connectedBody", &Joint2D::connectedBody)
        .field("anchor", &Joint2D::anchor)
        .field("collideConnected", &Joint2D::collideConnected);
}

void Joint2D::onEnable() { World2D::get().add(*this); }
void Joint2D::onDisable() { World2D::get().remove(*this); }

void HingeJoint2D::describe(Schema<HingeJoint2D>& schema) {
    schema.inherit<Joint2D>()
        .field("limits", &HingeJoint2D::limits)
        .field("motorSpeed", &HingeJoint2D::motorSpeed)
        .field("motorTorque", &HingeJoint2D::motorTorque);
}

b2Joint* HingeJoint2D::join(b2Body& base, b2Body& own, Vec2 worldAnchor) const {
    b2RevoluteJointDef definition;
    definition.Initialize(&base, &own, native(worldAnchor));
    definition.collideConnected = collideConnected;
    if (limits) {
        definition.enableLimit = true;
        // The solver wants the lower angle first, so limits of 30 and -45 become about -0.79 and
        // 0.52 radians.
        definition.lowerAngle = glm::radians(std::min(limits->x, limits->y));
        definition.upperAngle = glm::radians(std::max(limits->x, limits->y));
    }
    // With a torque of zero or less the motor stays off, whatever its speed.
    definition.enableMotor = motorTorque > 0;
    definition.motorSpeed = glm::radians(motorSpeed);
    definition.maxMotorTorque = motorTorque;
    return own.GetWorld()->CreateJoint(&definition);
}

void WheelJoint2D::describe(Schema<WheelJoint2D>& schema) {
    schema.inherit<Joint2D>()
        .field("axis", &WheelJoint2D::axis)
        .field("travel", &WheelJoint2D::travel)
        .field("stiffness", &WheelJoint2D::stiffness)
        .field("damping", &WheelJoint2D::damping)
        .field("preload", &WheelJoint2D::preload);
}

b2Joint* WheelJoint2D::join(b2Body& base, b2Body& own, Vec2 worldAnchor) const {
    const Vec2 way = axis == Vec2{0} ? Vec2{yAxis} : directionOf(axis);
    b2WheelJointDef definition;
    // `way` is in the space of `base`, while `Initialize` expects the axis in world space.
    definition.Initialize(&base, &own, native(worldAnchor), base.GetWorldVector(native(way)));
    definition.collideConnected = collideConnected;
    // Moving the anchor on `base` back along the axis makes the present translation read as
    // `preload`, so the spring, which rests at zero, already pushes. The limits move along with
    // it: a preload of 0.1 and a travel of -0.2 to 0.2 give -0.1 to 0.3, still 0.2 either way from
    // the first place.
    definition.localAnchorA -= native(way * preload);
    definition.enableLimit = true;
    definition.lowerTranslation = preload + std::min(travel.x, travel.y);
    definition.upperTranslation = preload + std::max(travel.x, travel.y);
    definition.stiffness = stiffness;
    definition.damping = damping;
    return own.GetWorld()->CreateJoint(&definition);
}

}  // namespace ridgerun

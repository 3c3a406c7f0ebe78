/*
 * Keeps a wheel model on the hub of its collider and turns it by the spin added up from the
 * collider's speed. The base class does the placing and the adding up, then asks turn() for the
 * angles, which each subclass lays out for its own axle. One subclass also records whether its
 * wheel is off the ground.
 */
#include "legacy/gameplay3d/prototype/wheelalignment.h"

#include "platform/physics3d/WheelCollider3D.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<wheelalignment> axleAlongZ{"wheelalignment"};
const Registration<wheelalign> axleAlongX{"wheelalign"};

// One turn a minute is 360 degrees in 60 seconds. At 300 rpm a frame of 0.02 s therefore adds 300
// * 6 * 0.02 = 36 degrees.
constexpr float degreesPerSecondPerRpm = 6;

}  // namespace

void WheelFollower::describe(Schema<WheelFollower>& schema) {
    schema.field("corresponding", &WheelFollower::corresponding)
        .field("rotationvalue", &WheelFollower::rotationvalue);
}

void WheelFollower::onUpdate() {
    rotationvalue += corresponding->rpm() * degreesPerSecondPerRpm * frame::delta();
    object().setPosition(corresponding->hubPosition());
    object().setRotation(corresponding->object().rotation() * fromEuler(turn()));
}

void wheelalignment::describe(Schema<wheelalignment>& schema) {
    schema.inherit<WheelFollower>().field("isair", &isair);
}

void wheelalignment::onUpdate() {
    WheelFollower::onUpdate();
    isair = !corresponding->isGrounded();
}

// The fixed quarter turn of yaw brings the model's z axle onto the line of the collider's x axis;
// the steering is added to it.
Vec3 wheelalignment::turn() const { return {0, corresponding->steerAngle - 90, -rotationvalue}; }

Vec3 wheelalign::turn() const { return {rotationvalue, corresponding->steerAngle, 0}; }

void wheelalign::onCollisionEnter3D(const Contact& contact) {
    if (!object().isWithin(contact.other)) contact.other.setParent(object());
}

}  // namespace ridgerun

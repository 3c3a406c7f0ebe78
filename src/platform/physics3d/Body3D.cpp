/*
 * Keeps the motion state of a body in space and leaves the moving to World3D, which it joins in
 * onEnable and leaves in onDisable. Velocities and forces are only written to fields here, and
 * each such call that takes effect also clears the sleep flag. A new centre of mass or a kinematic
 * change instead makes World3D reconsider the body, provided it is live.
 */
#include "platform/physics3d/Body3D.h"

#include "platform/physics3d/Mount3D.h"
#include "platform/physics3d/World3D.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<Body3D> registration{"Body3D"};

}  // namespace

void parse(std::string_view text, Axes& axes) {
    // Order, repeats and spaces make no difference, and an empty text passes as no axis at all.
    if (text.find_first_not_of("xyz ") != text.npos) throw Fault{"\"{}\" is no choice of x, y and z", text};
    axes = {strings::contains(text, "x"), strings::contains(text, "y"), strings::contains(text, "z")};
}

std::string toText(Axes axes) {
    return std::string{axes.x ? "x" : ""} + (axes.y ? "y" : "") + (axes.z ? "z" : "");
}

const float Body3D::stepsPerSecond = frame::perSecond;

Body3D::Body3D() = default;
Body3D::~Body3D() = default;

void Body3D::describe(Schema<Body3D>& schema) {
    schema.inherit<Body>()
        .field("useGravity", &Body3D::useGravity)
        .field("frozenPosition", &Body3D::frozenPosition)
        .field("frozenRotation", &Body3D::frozenRotation)
        .field("maxAngularVelocity", &Body3D::maxAngularVelocity)
        .field("centreOfMass", &Body3D::centreOfMass)
        .field("velocity", &Body3D::linear)
        .field("angularVelocity", &Body3D::angular);
}

void Body3D::setVelocity(Vec3 velocity) {
    if (isFinite(velocity)) linear = velocity;
    wake();
}

void Body3D::setAngularVelocity(Vec3 radiansPerSecond) {
    if (isFinite(radiansPerSecond)) angular = radiansPerSecond;
    wake();
}

void Body3D::addForce(Vec3 force) {
    // A force on a body that is not live is dropped, not kept until it is enabled.
    if (isKinematic() || !isLive() || !isFinite(force)) return;
    pendingForce += force;
    wake();
}

void Body3D::addTorque(Vec3 torque) {
    if (isKinematic() || !isLive() || !isFinite(torque)) return;
    pendingTorque += torque;
    wake();
}

void Body3D::addExplosionForce(float force, Vec3 centre, float radius, float lift) {
    const Vec3 away = object().position() - centre;
    // With a radius of 10, a body 4 away gets 1 - 0.4 = 0.6 of the force. A radius of zero or less
    // turns the fading off.
    const float share = radius > 0 ? clamp01(1 - glm::length(away) / radius) : 1;
    if (share > 0) addForce(directionOf(away + lift * yAxis) * force * share);
}

void Body3D::setCentreOfMass(Vec3 point) {
    // An unset centre equals no point, so even a first {0, 0, 0} counts as a change.
    if (!isFinite(point) || centreOfMass == point) return;
    centreOfMass = point;
    if (isLive()) World3D::get().reconsider(*this);
}

void Body3D::onEnable() { World3D::get().add(*this); }
void Body3D::onDisable() { World3D::get().remove(*this); }

void Body3D::onKinematicChange() {
    // Forces gathered while it was dynamic must not act later.
    if (isKinematic()) linear = angular = pendingForce = pendingTorque = {};
    if (isLive()) World3D::get().reconsider(*this);
}

}  // namespace ridgerun

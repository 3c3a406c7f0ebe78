/*
 * Simulates a wheel as a ray with a spin. In each running step `World3D` calls `carry` for the
 * wheels of awake dynamic bodies, after the bodies' velocities are set and before the solver's
 * passes. `carry` probes the ground, turns compression and slip into impulses, and gives them to
 * the body as forces. `roll` works out the forward share and moves on the spin, which lasts from
 * step to step.
 */
#include "platform/physics3d/WheelCollider3D.h"

#include <numbers>

#include "platform/physics3d/Mount3D.h"
#include "platform/physics3d/World3D.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<WheelCollider3D> registration{"WheelCollider3D"};

/// Each wheel stops only this share of a slide in one step, so that several together do not overshoot.
constexpr float slideShare = 0.5f;
// Keeps the divisions by inertia finite for a wheel without mass or radius.
constexpr float leastInertia = 1e-3f;

// The absolute value keeps the bounds in order even for a negative limit, which `std::clamp`
// requires.
float within(float value, float limit) { return std::clamp(value, -std::abs(limit), std::abs(limit)); }

}  // namespace

void WheelCollider3D::describe(Schema<WheelCollider3D>& schema) {
    schema.field("radius", &WheelCollider3D::radius)
        .field("mass", &WheelCollider3D::mass)
        .field("suspensionDistance", &WheelCollider3D::suspensionDistance)
        .field("spring", &WheelCollider3D::spring)
        .field("damper", &WheelCollider3D::damper)
        .field("spinDamping", &WheelCollider3D::spinDamping)
        .field("forwardGrip", &WheelCollider3D::forwardGrip)
        .field("sidewaysGrip", &WheelCollider3D::sidewaysGrip)
        .field("rollStiffness", &WheelCollider3D::rollStiffness)
        .field("motorTorque", &WheelCollider3D::motorTorque)
        .field("brakeTorque", &WheelCollider3D::brakeTorque)
        .field("steerAngle", &WheelCollider3D::steerAngle)
        .operation("setSidewaysGrip", &WheelCollider3D::setSidewaysGrip);
}

void WheelCollider3D::onEnable() { World3D::get().add(*this); }

void WheelCollider3D::onDisable() {
    World3D::get().remove(*this);
    // Otherwise `isGrounded` would go on reporting the last ground. The spin is kept.
    ground = {};
}

Ref<Body3D> WheelCollider3D::body() const { return object().getUpwards<Body3D>(); }

// The ray skips the body's object and all within it, or the wheel would stand on its own vehicle.
// By default it reaches 0.3 + 0.5 = 0.8.
RayHit WheelCollider3D::probe() const {
    const Ref<Body3D> own = body();
    return World3D::get().raycast({object().position(), -object().up()},
                                  {.length = suspensionDistance + radius, .triggers = false},
                                  own ? &own->object() : nullptr);
}

Vec3 WheelCollider3D::hubPosition() const {
    const RayHit hit = probe();
    return hit ? hit.point + object().up() * radius
               : object().position() - object().up() * suspensionDistance;
}

float WheelCollider3D::rpm() const {
    const Ref<Body3D> own = body();
    // `carry` is not called for a sleeping body, so its `spin` is out of date and 0 is reported.
    return own && own->isAsleep() ? 0 : spin * 30 / std::numbers::pi_v<float>;
}

// That of a solid disc: 20 * 0.5 * 0.5 / 2 = 2.5 by default.
float WheelCollider3D::spinInertia() const { return std::max(leastInertia, mass * radius * radius / 2); }

void WheelCollider3D::carry(btRigidBody& solid) {
    ground = probe();
    // In the air a limit of 0 lets no impulse through, while motor, brake and damping still act on
    // the spin. The 1 only avoids a division by zero.
    if (!ground) return void(roll(0, 1, 0));

    const btVector3 arm = native(ground.point) - solid.getCenterOfMassPosition();
    const Vec3 velocity = plain(solid.getVelocityInLocalPoint(arm));
    const auto giveAlong = [&](Vec3 direction) {
        return solid.computeImpulseDenominator(native(ground.point), native(direction));
    };
    const Vec3 axle = object().rotation() * turnAbout(yAxis, steerAngle) * xAxis;
    // An axle along x and a normal along y give +z. Being square to the normal, it does not push
    // into a slope.
    const Vec3 forward = directionOf(glm::cross(axle, ground.normal));
    const Vec3 sideways = glm::cross(ground.normal, forward);

    // With the defaults, ground at 0.7 means a compression of 0.1 and a spring force of 2000;
    // sinking at 0.5 per second adds 1000. The load stops at 0, so the wheel never pulls the body
    // down.
    const float compression = suspensionDistance + radius - ground.distance;
    const float load = std::max(0.0f, spring * compression - damper * glm::dot(velocity, ground.normal));
    const float support = load * frame::step;
    const float drive = roll(glm::dot(velocity, forward), giveAlong(forward), forwardGrip * support);
    const float hold =
        within(-slideShare * glm::dot(velocity, sideways) / giveAlong(sideways), sidewaysGrip * support);

    const Vec3 impulse = ground.normal * support + forward * drive + sideways * hold;
    // The dot product is the sine of the lean, close to its radians while small, and the torque
    // turns the body back about the forward axis.
    const Vec3 righting = -rollStiffness * glm::dot(axle, ground.normal) * forward;
    if (!isFinite(impulse + righting)) return;
    // Given as a force, the impulse is spread evenly over the solver's passes, which together last
    // one step.
    solid.applyForce(native(impulse / frame::step), arm);
    solid.applyTorque(native(righting));
}

float WheelCollider3D::roll(float groundSpeed, float give, float mostImpulse) {
    const float inertia = spinInertia();
    // Damping divides instead of being subtracted, so however strong it is, it cannot reverse the
    // spin.
    const float driven = (spin * inertia + motorTorque * frame::step) / (inertia + spinDamping * frame::step);

    // The brake locks the wheel if it can take up both the spin and the pull of a locked tyre.
    const float lockedImpulse = within(-groundSpeed / give, mostImpulse);
    // If the brake can supply all of this, the spin left over is just what the tyre's impulse
    // below uses up, and the wheel ends at 0.
    const float toLock = driven * inertia - lockedImpulse * radius;
    const float braked = driven - within(toLock, brakeTorque * frame::step) / inertia;

    const float slip = braked * radius - groundSpeed;
    // The impulse that makes tyre and ground equally fast, unless grip runs out and the wheel
    // slips. With radius 0.5 and inertia 2.5 the rim loses 0.1 for each unit; with a `give` of
    // 0.01, a slip of 1.1 takes 1.1 / 0.11 = 10.
    const float impulse = within(slip / (give + radius * radius / inertia), mostImpulse);
    const float next = braked - impulse * radius / inertia;
    spin = std::isfinite(next) ? next : 0;
    return impulse;
}

}  // namespace ridgerun

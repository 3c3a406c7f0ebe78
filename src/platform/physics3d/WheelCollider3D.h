#pragma once

#include "platform/physics/Collider.h"

class btRigidBody;

namespace ridgerun {

class Body3D;

/// A sprung wheel under the nearest body above its object. It is a ray and not a shape: it hangs from its
/// object along -y, rolls along +z, and nothing can run into it. Every field may change at any time.
class WheelCollider3D final : public Component {
public:
    static void describe(Schema<WheelCollider3D>& schema);

    /// What lies under the wheel as its object stands now, within the reach of the suspension.
    RayHit probe() const;
    /// Where the hub rests on what `probe` finds, or else hangs.
    Vec3 hubPosition() const;

    /// The ground that carried it in the last step; empty in the air.
    const RayHit& groundHit() const { return ground; }
    bool isGrounded() const { return static_cast<bool>(ground); }
    /// Turns a minute, positive when it rolls forwards.
    float rpm() const;

    void setSidewaysGrip(float grip) { sidewaysGrip = grip; }

    float radius = 0.5f;
    float mass = 20;  ///< Only decides how hard it is to spin.
    float suspensionDistance = 0.3f;
    float spring = 20000;      ///< Force per unit of compression.
    float damper = 2000;       ///< Force per unit per second.
    float spinDamping = 0.25;  ///< Torque per radian per second.
    float forwardGrip = 1;     ///< The most force that the tyre passes on, as a share of its load.
    float sidewaysGrip = 1;
    float rollStiffness = 0;  ///< Torque per radian with which it holds a two-wheeler upright.

    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Degrees about its y axis.

private:
    friend class World3D;

    void onEnable() override;
    void onDisable() override;

    Ref<Body3D> body() const;
    float spinInertia() const;
    /// Adds the wheel's forces for one step to its body in the solver.
    void carry(btRigidBody& solid);
    /// Spins the wheel for one step, and returns the forward impulse that the tyre gives the body.
    /// `give` is the speed that a unit of that impulse adds at the tyre.
    float roll(float groundSpeed, float give, float mostImpulse);

    RayHit ground;
    float spin = 0;  ///< Radians per second.
};

}  // namespace ridgerun

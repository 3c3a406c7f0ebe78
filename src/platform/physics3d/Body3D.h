#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/physics/Body.h"

namespace ridgerun {

class Mount3D;

/// A choice of world axes. Content lists their letters: "x y".
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr Axes all() { return {true, true, true}; }
};
void parse(std::string_view text, Axes& axes);
std::string toText(Axes axes);

/// A rigid body in space. Forces last for the next step and wake it; values that are not finite are
/// ignored. A kinematic body ignores forces, but keeps a velocity that it is given until it is let go.
class Body3D final : public Body {
public:
    static void describe(Schema<Body3D>& schema);

    Body3D();
    ~Body3D() override;

    Vec3 velocity() const { return linear; }
    void setVelocity(Vec3 velocity);
    /// About the world's axes, in radians per second.
    Vec3 angularVelocity() const { return angular; }
    void setAngularVelocity(Vec3 radiansPerSecond);

    // Along the world's axes; turn a vector by `object().rotation()` to give it along the body's own.
    void addForce(Vec3 force);
    void addTorque(Vec3 torque);
    void addImpulse(Vec3 impulse) { addForce(impulse * stepsPerSecond); }
    void addAngularImpulse(Vec3 impulse) { addTorque(impulse * stepsPerSecond); }
    /// Pushes it away from `centre`, fading to nothing at `radius`. `lift` aims the push as if the blast
    /// were that much lower.
    void addExplosionForce(float force, Vec3 centre, float radius, float lift = 0);

    bool isAsleep() const { return asleep; }
    void wake() { asleep = false; }

    /// From the object's origin along its axes. Until it is set, the colliders decide.
    void setCentreOfMass(Vec3 point);

    // These may change at any time.
    bool useGravity = true;
    Axes frozenPosition;
    Axes frozenRotation;
    float maxAngularVelocity = 30;  ///< Radians per second.

private:
    friend class World3D;
    static const float stepsPerSecond;

    void onEnable() override;
    void onDisable() override;
    void onKinematicChange() override;

    std::unique_ptr<Mount3D> mount;  ///< Made by the first step that needs it, and again after a change.
    std::optional<Vec3> centreOfMass;
    Vec3 linear{};
    Vec3 angular{};
    Vec3 pendingForce{};
    Vec3 pendingTorque{};
    Vec3 carryVelocity{};  ///< Lent to it for the length of a step.
    bool asleep = false;
};

}  // namespace ridgerun

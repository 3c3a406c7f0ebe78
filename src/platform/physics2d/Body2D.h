#pragma once

#include <memory>
#include <optional>

#include "platform/physics/Body.h"

namespace ridgerun {

class Mount2D;

/// A rigid body in the x-y plane; its object keeps its z. Forces last for the next step. Values that are
/// not finite are ignored, and so is everything that would move a kinematic body.
class Body2D final : public Body {
public:
    static void describe(Schema<Body2D>& schema);

    Body2D();
    ~Body2D() override;

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    /// Acts on the centre of mass.
    void addForce(Vec2 force);
    void addTorque(float torque);

    /// From the object's origin along its axes. Until it is set, the colliders decide.
    void setCentreOfMass(Vec2 point);

    float inertia = 0;  ///< About the centre of mass; 0 leaves it to the colliders.
    bool fixedRotation = false;
    bool fast = false;  ///< Never passes through other dynamic bodies. No body passes through the rest.

private:
    friend class World2D;

    void onEnable() override;
    void onDisable() override;
    void onKinematicChange() override;
    bool isMovable() const { return mount && !isKinematic(); }
    void spreadMass();

    std::unique_ptr<Mount2D> mount;  ///< While it is live.
    std::optional<Vec2> centreOfMass;
    Vec2 carryVelocity{};  ///< Lent to it for the length of a step.
};

}  // namespace ridgerun

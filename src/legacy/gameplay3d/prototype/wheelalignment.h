#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class WheelCollider3D;

/// Keeps its object on the hub of a wheel collider, turning with the wheel.
class WheelFollower : public Behaviour {
public:
    static void describe(Schema<WheelFollower>& schema);

protected:
    void onUpdate() override;

    Ref<WheelCollider3D> corresponding;
    float rotationvalue = 0;  ///< Degrees of spin so far.

private:
    /// From the collider's rotation, as Euler angles.
    virtual Vec3 turn() const = 0;
};

/// For a model whose axle is its z axis.
class wheelalignment final : public WheelFollower {
public:
    static void describe(Schema<wheelalignment>& schema);

    static inline PerLaunch<bool> isair;  ///< Of the wheel that was updated last.

private:
    void onUpdate() override;
    Vec3 turn() const override;
};

/// For a model whose axle is its x axis. Whatever hits it sticks to it.
class wheelalign final : public WheelFollower {
    Vec3 turn() const override;
    void onCollisionEnter3D(const Contact& contact) override;
};

}  // namespace ridgerun

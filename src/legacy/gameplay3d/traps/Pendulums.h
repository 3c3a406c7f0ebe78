#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A pendulum. It swings by the launch's clock, so pendulums of one speed keep in step.
class Pend final : public Behaviour {
public:
    static void describe(Schema<Pend>& schema);

private:
    void onStart() override;
    void onUpdate() override;

    float angle = -40;        ///< It swings between this and its opposite.
    float speed = 1.5f;       ///< Radians of phase per second.
    float factor = 1;         ///< Above 1 it rests at both ends.
    Vec3 Angles{};            ///< The axis.
    Ref<Object> pendTrigger;  ///< If set, it waits for a `pendulumTrigger`.
    Quat qStart = noRotation;
    Quat qEnd = noRotation;
};

/// A plate that releases all waiting pendulums, for the rest of the launch.
class pendulumTrigger final : public Behaviour {
public:
    static void describe(Schema<pendulumTrigger>& schema);

    static inline PerLaunch<bool> canMovePend;

private:
    void onCollisionEnter3D(const Contact& contact) override;
};

}  // namespace ridgerun

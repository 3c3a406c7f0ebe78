#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// After each touch its parent drifts towards a target for a while: towards `targetObj` itself if this
/// object is tagged "moveObj", else towards the parent of `targetObj`.
class circleComponent1 final : public Behaviour {
public:
    static void describe(Schema<circleComponent1>& schema);
    /// One step of this object itself towards the target.
    void rotate();

private:
    void onTriggerEnter2D(const Contact&) override { run(delaytoRotate()); }
    void onCollisionEnter3D(const Contact&) override { run(delaytoRotate()); }
    void onUpdate() override;
    Routine delaytoRotate();

    float duration = 1;  ///< A rate: the share of the way that it goes in a second.
    float delay = 0;
    float speed = 0.6f;  ///< The rate of `rotate`.
    Ref<Object> targetObj;
    bool canRotate = false;
};

/// Once it is touched, `objectToMove` drifts towards the place and angle of `targetObj` for good.
class AngleRotateTrigger final : public Behaviour {
public:
    static void describe(Schema<AngleRotateTrigger>& schema);

private:
    void onTriggerEnter2D(const Contact&) override { run(delaytoRotate()); }
    void onCollisionEnter2D(const Contact&) override { run(delaytoRotate()); }
    void onCollisionEnter3D(const Contact& contact) override;
    void onUpdate() override;
    Routine delaytoRotate();

    float duration = 1;  ///< A rate: the share of the way that it goes in a second.
    float delay = 0;
    Ref<Object> objectToMove;
    Ref<Object> targetObj;
    bool canRotate = false;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Stays `dist` from its target, in the direction in which it started.
class RCamFollow final : public Behaviour {
public:
    static void describe(Schema<RCamFollow>& schema);

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Object> Target;
    Vec3 dir{};
    float dist = 5;
};

/// Eases towards a point that is fixed to its target.
class TrailingFollower : public Behaviour {
public:
    static void describe(Schema<TrailingFollower>& schema);

protected:
    /// Moves a frame's worth towards the point that lies behind the target along one of its own axes.
    void trail(Vec3 axis);

    Ref<Object> target;
    float distance = 3;
    float height = 3;
    float damping = 5;
    bool smoothRotation = true;
    bool followBehind = true;
    float rotationDamping = 10;
};

/// Trails along the target's z, and turns to face it.
class SmoothFollow2 final : public TrailingFollower {
    void onUpdate() override;
};

/// Trails along the target's x, and never turns.
class SmoothFollow_2 final : public TrailingFollower {
    void onUpdate() override { trail(xAxis); }
};

/// Leaves its parent when it is created, so that it no longer moves with it.
class TargetPlayerForControls final : public Component {
    void onCreate() override { object().setParent({}); }
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Animator;

/// Sets the pose of the animated rider.
class CharController final : public Behaviour {
public:
    /// The rider that started last; every bike poses this one.
    static inline Ref<CharController> obj;

    static void describe(Schema<CharController>& schema);

    void ResetAnim();
    void LeanNormal();
    void LeanForward();
    void LeanBackWard();
    void RidePose();

    int currentPose = 0;

private:
    enum class Pose { reset = -1, normal, forward, back, ride };

    void onStart() override;
    void take(Pose pose, Vec3 hipPush = {});

    Ref<Animator> anim;
};

}  // namespace ridgerun

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/animation/Animation.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Eases its object and those below it into the pose that an integer chooses. Bones rest where they are when
/// it is created. While it is disabled it moves nothing, and a pose that is playing stands still.
class Animator final : public Behaviour {
public:
    static void describe(Schema<Animator>& schema);

    /// A value without a pose brings the bones to rest. A name that is not the animation's is a fault.
    void setInteger(std::string_view name, int value);
    int integer() const { return chosen; }

    std::shared_ptr<Animation> animation;

private:
    struct Bone {
        Ref<Object> object;
        Vec3 restPosition;  ///< These two in its parent's space.
        Quat restRotation;
        Vec3 anchor;  ///< These two in the animator's.
        Quat anchorRotation;
        Animation::Offset offset{};
    };

    void onCreate() override;
    void onUpdate() override;
    void approachPose();
    void reach(const Bone& upper, const Bone& lower, const Bone& end) const;

    int chosen = 0;
    float secondsInPose = 0;
    std::vector<Bone> bones;
};

}  // namespace ridgerun

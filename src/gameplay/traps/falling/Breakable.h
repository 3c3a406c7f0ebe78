#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class AudioClip;
class AudioSource;
class HingeJoint2D;
class Template;

/// A link in a chain of 2D hinges. It snaps when it is bent or pulled too far from the link that it hangs on.
class Breakable final : public Behaviour {
public:
    static void describe(Schema<Breakable>& schema);

private:
    void onCreate() override;
    void onEnable() override;
    void onPhysicsStep() override;
    void testStrain();
    void snap();
    void showBreak();

    static inline Ref<AudioSource> audioSrc;  ///< Shared by all links of the scene.

    float breakAngle = 30;
    float breakDistance = 1.3f;
    bool limitBreakCount = false;  ///< The links under one parent stop breaking after `maxBreakCount` breaks.
    int maxBreakCount = 3;
    std::shared_ptr<AudioClip> chainBreakSound;
    std::shared_ptr<Template> breakFX;

    Ref<HingeJoint2D> joint;
    Ref<Object> connectedObject;
    Ref<HingeJoint2D> connectedJoint;
    bool jointGot = false;  ///< The two above have been looked up.
    bool broken = false;
    float time = 0;  ///< When it was enabled.
    int breakCount = 0;
};

}  // namespace ridgerun

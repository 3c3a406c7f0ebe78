/*
 * Hands the rider over from animation to physics: each body copies the local pose of the bone with
 * its name, then moves off at the given velocity.
 */
#include "gameplay/bike/crash/Ragdoll.h"

#include "platform/physics3d/Body3D.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Ragdoll> registration{"Ragdoll"};
}

void Ragdoll::takeOverFrom(Object& animated, Vec3 velocity) {
    for (const Ref<Body3D>& limb : object().allInTree<Body3D>()) {
        Object& bone = limb->object();
        const Ref<Object> posed = animated.find(bone.name);
        // Every limb needs a namesake in the animated tree. The pose is copied while the body is
        // still kinematic.
        bone.setLocalPosition(posed->localPosition());
        bone.setLocalRotation(posed->localRotation());
        limb->setKinematic(false);
        limb->setVelocity(velocity);
    }
    for (const Ref<Renderer>& skin : object().allInTree<Renderer>()) skin->setEnabled(true);
    animated.setActive(false);
}

}  // namespace ridgerun

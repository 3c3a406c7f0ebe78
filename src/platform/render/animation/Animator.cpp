/*
 * Moves bones towards the pose that an integer selects, then corrects the limbs whose ends must
 * stay put. Creation finds the bones by name and records how they rest; every update eases an
 * offset from that rest and writes it to the object. Limbs are solved after that, because they
 * start from the positions that the easing has just written. Poses and limbs refer to bones by
 * their index in the animation's list, so that order must be kept.
 */
#include "platform/render/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<Animator> registration{"Animator"};

/// Turns `bone` the shortest way that brings `tip`, which it carries, in line with `target`.
void aim(Object& bone, const Object& tip, Vec3 target) {
    const Vec3 root = bone.position();
    bone.setRotation(Quat{directionOf(tip.position() - root), directionOf(target - root)} * bone.rotation());
}

// `axis` must have length 1, or the part of `vector` along it is not wholly removed.
Vec3 squareTo(Vec3 axis, Vec3 vector) { return directionOf(vector - axis * glm::dot(vector, axis)); }

}  // namespace

void Animator::describe(Schema<Animator>& schema) {
    schema.field("animation", &Animator::animation)
        .field("pose", &Animator::chosen)
        .operation("setInteger", &Animator::setInteger);
}

void Animator::setInteger(std::string_view name, int value) {
    if (!animation || name != animation->parameter) throw Fault{"the animator has no integer \"{}\"", name};
    // Choosing the value already in force does not restart its keys.
    if (std::exchange(chosen, value) != value) secondsInPose = 0;
}

void Animator::onCreate() {
    if (!animation) return;
    // Filled apart, so that a missing bone leaves `bones` as it was. While `bones` is empty,
    // updates do nothing.
    std::vector<Bone> found;
    for (const std::string& name : animation->bones) {
        const Ref<Object> bone = name == "." ? Ref<Object>{object()} : object().find(name);
        if (!bone) throw Fault{"there is no bone \"{}\"", name};
        found.push_back({bone, bone->localPosition(), bone->localRotation(),
                         object().toLocal(bone->position()),
                         glm::inverse(object().rotation()) * bone->rotation()});
    }
    bones = std::move(found);
}

void Animator::onUpdate() {
    if (bones.empty()) return;
    secondsInPose += frame::delta();
    approachPose();
    for (const auto& [upper, lower, end] : animation->limbs) reach(bones[upper], bones[lower], bones[end]);
}

void Animator::approachPose() {
    const auto pose = animation->poses.find(chosen);
    // The frame rate does not change the easing. With `blendSeconds` at 0.1, one frame of 0.1 s
    // covers 0.63 of the way; two of 0.05 s leave 0.61 * 0.61 = 0.37, which is the same.
    const float fraction =
        animation->blendSeconds > 0 ? 1 - std::exp(-frame::delta() / animation->blendSeconds) : 1;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        const bool posed = pose != animation->poses.end();
        bone.offset = bone.offset.towards(
            posed ? pose->second.offsetAt(i, secondsInPose) : Animation::Offset{}, fraction);
        bone.object->setLocalPosition(bone.restPosition + bone.offset.shift);
        bone.object->setLocalRotation(bone.offset.turn * bone.restRotation);
    }
}

void Animator::reach(const Bone& upper, const Bone& lower, const Bone& end) const {
    const Vec3 root = upper.object->position();
    const Vec3 target = object().toWorld(end.anchor);
    const float first = glm::distance(root, lower.object->position());
    const float second = glm::distance(lower.object->position(), end.object->position());
    const float span = std::max(glm::distance(root, target), 1e-4f);
    const Vec3 line = (target - root) / span;

    // The joint bends to the side that it does at rest; the law of cosines says how far.
    const Vec3 restBend = squareTo(directionOf(end.anchor - upper.anchor), lower.anchor - upper.anchor);
    const Vec3 bend = squareTo(line, object().rotation() * restBend);
    // Lengths of 3 and 4 over a span of 5 put the joint 1.8 along the line and 2.4 off it. If the
    // target is too far away, the clamp puts the joint on the line and the limb is straight.
    const float along =
        std::clamp((first * first - second * second + span * span) / (2 * span), -first, first);
    const Vec3 joint = root + line * along + bend * std::sqrt(std::max(first * first - along * along, 0.0f));

    // The upper bone turns first, since it carries the lower one, which then aims from its new
    // place.
    aim(*upper.object, *lower.object, joint);
    aim(*lower.object, *end.object, target);
    end.object->setRotation(object().rotation() * end.anchorRotation);
}

}  // namespace ridgerun

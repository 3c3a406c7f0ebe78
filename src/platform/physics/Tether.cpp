/*
 * Keeps the last two poses of a simulated body and writes blends of them to its object. After each
 * write `remember` notes the object's transform version; a different version later means that
 * other code has touched it, and `follow` sorts that into nothing, a carry or a jump.
 */
#include "platform/physics/Tether.h"

#include "platform/scene/Object.h"

namespace ridgerun {
namespace {

constexpr float edgeOfTheWorld = 1e6f;
constexpr float longestCarry = 1;

}  // namespace

Pose Pose::of(const Object& object) { return {object.position(), object.rotation()}; }

// Comparisons with NaN are false, so a pose containing one is unsound.
bool Pose::isSound() const { return glm::length(position) < edgeOfTheWorld && glm::length(rotation) < 2; }

bool Pose::isTurnedLike(const Pose& other) const {
    const Quat turn = other.rotation * glm::conjugate(rotation);
    return glm::length(Vec3{turn.x, turn.y, turn.z}) < 1e-4f;
}

Pose Pose::seenFrom(const Pose& base) const {
    const Quat unturn = glm::conjugate(base.rotation);
    return {unturn * (position - base.position), unturn * rotation};
}

void Tether::tie(const Object& object) {
    previous = current = shown = Pose::of(object);
    carry = {};
    stepped = false;
    remember(object);
}

bool Tether::isDisturbed(const Object& object) const { return object.transformVersion() != seenVersion; }

Tether::Move Tether::follow(const Object& object, bool mayBeCarried) {
    const Pose now = Pose::of(object);
    const Vec3 shift = now.position - seen.position;
    const bool turned = !now.isTurnedLike(seen);
    // An unchanged local position means that the shift came from above. This must be read before
    // `remember` overwrites `seenLocal`.
    const bool byAncestor = object.localPosition() == seenLocal;
    remember(object);
    if (!turned && shift == Vec3{0}) return Move::none;

    // An ancestor sliding 0.2 carries the body; a slide of 1 or more, a turn, or a move before the
    // first step makes it jump.
    if (!turned && mayBeCarried && stepped && byAncestor && glm::length(shift) < longestCarry) {
        // The whole history shifts along, so blending between steps does not smear the carry.
        for (Vec3* place : {&carry, &previous.position, &current.position, &shown.position}) *place += shift;
        return Move::carried;
    }
    previous = current = shown = now;
    carry = {};
    return Move::jumped;
}

void Tether::arrive(const Pose& pose) {
    previous = std::exchange(current, pose);
    stepped = true;
}

void Tether::show(Object& object, float fraction) {
    const Pose pose = fraction >= 1 || previous == current
                          ? current
                          : Pose{blend(previous.position, current.position, fraction),
                                 blend(previous.rotation, current.rotation, fraction)};
    // Skips the write if the object already stands there. A disturbed object is written again even
    // when the pose is the same.
    if (pose == shown && !isDisturbed(object)) return;
    shown = pose;
    object.setPosition(pose.position);
    object.setRotation(pose.rotation);
    // Without this the tether would take its own write for a move by other code.
    remember(object);
}

void Tether::remember(const Object& object) {
    seen = Pose::of(object);
    seenLocal = object.localPosition();
    seenVersion = object.transformVersion();
}

}  // namespace ridgerun

/*
 * Reads animations from markup and works out where a bone stands at a given time. Poses and limbs
 * name their bones, and `numberOf` turns each name into an index into one list shared by the whole
 * animation. A pose holds keys in order of time, and `offsetAt` blends between the two keys around
 * the moment asked for.
 */
#include "platform/render/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/base/PerLaunch.h"
#include "platform/resources/Shelf.h"

namespace ridgerun {
namespace {

PerLaunch<Shelf<Animation>> shelf;

std::size_t numberOf(std::string_view bone, std::vector<std::string>& bones) {
    auto found = std::find(bones.begin(), bones.end(), bone);
    // New names go at the end, so numbers already handed out stay valid.
    if (found == bones.end()) found = bones.emplace(found, bone);
    return static_cast<std::size_t>(found - bones.begin());
}

Animation::Key readKey(const Element& element, std::vector<std::string>& bones) {
    Animation::Key key{.time = element.get("time", 0.0f)};
    for (const Element& move : element.children) {
        if (move.name != "move") move.fail("expected <move>, not <{}>", move.name);
        move.allowOnly("bone by turn");
        const std::size_t bone = numberOf(move.get<std::string>("bone", "."), bones);
        // Covers the bones named so far, in earlier poses too. Bones first named later lie past
        // the end of this key, and `offsetAt` gives them a default offset.
        key.offsets.resize(bones.size());
        key.offsets[bone] = {move.get("by", Vec3{0}), fromEuler(move.get("turn", Vec3{0}))};
    }
    return key;
}

Animation::Pose readPose(const Element& element, std::vector<std::string>& bones) {
    element.allowOnly("value loop");
    // Without a <key> the element itself is read as the single key, with its moves directly inside
    // and its time at 0.
    if (!element.child("key")) return {{readKey(element, bones)}};
    Animation::Pose pose{{}, element.get("loop", false)};
    for (const Element& child : element.children) {
        Animation::Key key = readKey(child, bones);
        // `offsetAt` relies on strictly rising times, both to find the next key and to divide by
        // the gap between two.
        if (!pose.keys.empty() && key.time <= pose.keys.back().time)
            child.fail("keys must follow one another in time");
        pose.keys.push_back(std::move(key));
    }
    return pose;
}

std::array<std::size_t, 3> readLimb(const Element& element, std::vector<std::string>& bones) {
    const auto names = element.get<std::vector<std::string>>("bones");
    if (names.size() != 3) element.fail("a limb has three bones");
    return {numberOf(names[0], bones), numberOf(names[1], bones), numberOf(names[2], bones)};
}

}  // namespace

Animation::Offset Animation::Pose::offsetAt(std::size_t bone, float seconds) const {
    const auto offsetIn = [&](const Key& key) {
        return bone < key.offsets.size() ? key.offsets[bone] : Offset{};
    };
    // With the last key at 2, second 5 becomes 1. The check avoids a remainder by zero. At the
    // last key's time the loop is back at 0, so first and last keys that differ show a jump.
    if (loops && keys.back().time > 0) seconds = std::fmod(seconds, keys.back().time);
    const auto next =
        std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > seconds; });
    // Before the first key its offset holds, and after the last key that one's does. `keys` must
    // not be empty.
    if (next == keys.begin()) return offsetIn(keys.front());
    const Key& last = *std::prev(next);
    if (next == keys.end()) return offsetIn(last);
    // Eases in and out: between keys at 1 and 3, second 1.5 is a quarter of the way in time but
    // about 0.16 of the way in movement.
    return offsetIn(last).towards(offsetIn(*next), glm::smoothstep(last.time, next->time, seconds));
}

std::shared_ptr<Animation> Animation::load(std::string_view path) { return shelf->load("animations", path); }

std::shared_ptr<Animation> Animation::fromElement(const Element& element) {
    element.allowOnly("parameter blendSeconds");
    auto animation = std::make_shared<Animation>();
    animation->parameter = element.get("parameter", animation->parameter);
    animation->blendSeconds = element.get("blendSeconds", animation->blendSeconds);
    for (const Element& child : element.children) {
        if (child.name == "pose") {
            // A later pose with the same value replaces the earlier one; a pose without a value
            // counts as 0.
            animation->poses[child.get("value", 0)] = readPose(child, animation->bones);
        } else if (child.name == "limb") {
            animation->limbs.push_back(readLimb(child, animation->bones));
        } else {
            child.fail("expected <pose> or <limb>, not <{}>", child.name);
        }
    }
    return animation;
}

}  // namespace ridgerun

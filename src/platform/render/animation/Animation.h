#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace ridgerun {

struct Element;

/// The poses that an `Animator` chooses among. See docs/models.md for the files.
struct Animation {
    /// How far a bone is from where it rests, in its parent's space.
    struct Offset {
        Vec3 shift{0};
        Quat turn = noRotation;

        Offset towards(const Offset& other, float fraction) const {
            return {blend(shift, other.shift, fraction), blend(turn, other.turn, fraction)};
        }
    };

    struct Key {
        float time = 0;
        std::vector<Offset> offsets{};  ///< By bone number; bones past the end rest.
    };

    /// A still pose has one key. Otherwise the keys play from the moment that the pose is chosen.
    struct Pose {
        Offset offsetAt(std::size_t bone, float seconds) const;

        std::vector<Key> keys;
        bool loops = false;
    };

    /// The animation `content/animations/<path>.xml`; null if there is none.
    static std::shared_ptr<Animation> load(std::string_view path);
    static std::shared_ptr<Animation> fromElement(const Element& element);

    std::string parameter;      ///< The name of the integer that chooses the pose.
    float blendSeconds = 0.1f;  ///< In this time a bone covers about two thirds of its way to a new pose.
    std::vector<std::string> bones;
    std::map<int, Pose> poses;
    /// Limbs of three bones (shoulder, elbow, hand) whose end stays where it rests, whatever the pose.
    std::vector<std::array<std::size_t, 3>> limbs;
};

}  // namespace ridgerun

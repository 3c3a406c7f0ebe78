#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "platform/base/Math.h"

namespace ridgerun {

class Object;
struct Model;

/// The pieces that a user level is made of.
namespace catalogue {

/// In the inventory's order. Stored levels name their pieces this way, so every letter counts.
constexpr std::array<std::string_view, 22> names{
    "Long1",     "Long2",     "Long3",          "Up1",         "Up2",       "Up4",
    "Pipe1",     "Pipe2",     "SavePoint",      "Bomb1",       "Chain1",    "train bogi",
    "Ramp10",    "Ramp2",     "Container1",     "AnimType2",   "AnimType1", "AnimType5",
    "AnimType4", "AnimType6", "BalancingTrack", "FallingTrack"};

constexpr bool has(std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// How much of the physics a piece takes during a ride, against the common pieces' 1. A bridge's planks are
/// many bodies on joints, and bridges that overlap tangle; seesaws whose planks reach over one another jam
/// and never come to rest.
constexpr int weightOf(std::string_view name) {
    return name == "Chain1" ? 8 : name == "BalancingTrack" ? 3 : 1;
}

/// Makes a piece under its own name. A name that is not in the catalogue is a fault, never a path.
Object& create(std::string_view name, Vec2 position, float angle = 0);

/// All that a new piece shows, as one model.
std::shared_ptr<const Model> likenessOf(std::string_view name);

}  // namespace catalogue
}  // namespace ridgerun

#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/Scene.h"

namespace ridgerun {

/// What the components of the older 3D game expect of their scene, and of one another.
namespace olderLevel {

constexpr int bikeLayer = 8;
constexpr int riderLayer = 9;

/// Takes the group of riding buttons off the screen, or brings it back.
void parkControls();
void returnControls();

/// Switches the screen texture of each child of `group`.
void showChildren(const Object& group, bool shown);
/// Sizes the screen texture of each child of `group` for this screen.
void fitChildren(const Object& group);

/// Whether the screen texture of the named object lies under `point`; false if there is no such object.
bool isHit(std::string_view name, Vec2 point);

/// Makes an effect in the pose of each child of `spots`, and removes it after `lifetime` seconds.
void spawnAtChildren(const std::shared_ptr<const Template>& effect, const Object& spots, float lifetime);

inline bool isWheel(const Object& object) {
    return object.name == "front wheel" || object.name == "rear wheel";
}

}  // namespace olderLevel
}  // namespace ridgerun

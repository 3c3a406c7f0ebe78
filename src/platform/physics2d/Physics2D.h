#pragma once

#include "platform/physics/Collider.h"

namespace ridgerun::physics2d {

/// Downwards, in units per second squared.
constexpr float gravity = 15;

/// The nearest solid collider along a ray, as the last step left them. Triggers are skipped, and a ray that
/// starts inside a collider hits it at distance 0.
RayHit raycast(Vec2 origin, Vec2 direction, float length, Layers layers = Layers::all());

}  // namespace ridgerun::physics2d

#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace ridgerun {

class Collider3D;

namespace physics3d {

/// Downwards, in units per second squared.
constexpr float gravity = 9.81f;
/// How often the solver goes over the contacts and joints in each of its passes.
constexpr int solverIterations = 12;

struct RayOptions {
    float length = 1e5f;
    Layers layers = Layers::all();
    bool triggers = true;
};

/// The nearest collider along a ray, as their objects stand now. A ray never hits the box, sphere, capsule
/// or hull that it starts in. To pick what is under a finger, cast `camera.rayThrough(point)`.
RayHit raycast(const Ray& ray, const RayOptions& options = {});

/// Every live collider, oldest first.
std::vector<Ref<Collider3D>> colliders();

/// For the rest of the launch. All layers collide at first.
void setLayersCollide(int first, int second, bool collide);

}  // namespace physics3d
}  // namespace ridgerun

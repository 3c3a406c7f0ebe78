#pragma once

#include <functional>
#include <memory>

#include "platform/base/Math.h"

class btCollisionShape;

namespace ridgerun {

struct Model;

/// Solver shapes from a model's triangles. Triangles without area are left out; with none left the shape is
/// null.
namespace physics3d {

std::unique_ptr<btCollisionShape> surfaceOf(const Model& model, Vec3 scale);
std::unique_ptr<btCollisionShape> hullOf(const Model& model, Vec3 scale);

/// The shape made of `model` at `scale`, as a hull or not, by `make`; while one such lives, every collider
/// that asks for it again gets that one. A track built alike a thousand times is then one shape to the
/// solver, made once.
std::shared_ptr<btCollisionShape> sharedShape(const std::shared_ptr<Model>& model, Vec3 scale, bool hull,
                                              const std::function<std::unique_ptr<btCollisionShape>()>& make);

}  // namespace physics3d
}  // namespace ridgerun

#pragma once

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

}  // namespace physics3d
}  // namespace ridgerun

/*
 * Keeps the last shape a collider made for as long as it still fits, and finds where the shape's
 * centre lies as seen from a given object.
 */
#include "platform/physics3d/Fitting3D.h"

#include "platform/physics3d/Collider3D.h"
#include "platform/scene/Object.h"

namespace ridgerun {

std::shared_ptr<btCollisionShape> Fitting3D::shape(bool mustBeConvex) {
    const Vec3 scale = collider.object().scale();
    if (!isFinite(scale) || !isFinite(collider.offset)) return nullptr;
    // Rounding in the scale must not cause a rebuild, so differences up to 0.0001 are ignored. A
    // null result is not remembered and is tried again.
    if (!made || glm::distance(scale, madeScale) > 1e-4f || mustBeConvex != madeConvex) {
        made = collider.makeShape(scale, mustBeConvex);
        madeScale = scale;
        madeConvex = mustBeConvex;
    }
    return made;
}

Pose Fitting3D::poseFrom(const Object& from) const {
    const Object& object = collider.object();
    const Pose own{object.scale() * collider.offset};
    return &from == &object ? own : Pose::of(object).then(own).seenFrom(Pose::of(from));
}

}  // namespace ridgerun

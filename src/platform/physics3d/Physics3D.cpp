/*
 * Casts rays at the colliders themselves and not at the solver's world, so objects are met where
 * they stand now, even between steps. Each collider's bounds first cut the ray down to a short
 * stretch, and Bullet tests only that stretch against the shape. The free functions hand their
 * calls to the current `World3D`.
 */
#include "platform/physics3d/Physics3D.h"

#include <optional>

#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/Fitting3D.h"
#include "platform/physics3d/World3D.h"

namespace ridgerun {
namespace {

/// The distances between which a ray is in or near a box. The library loses precision on a long ray.
std::optional<Vec2> stretchNear(const Bounds& box, const Ray& ray, float length) {
    // Starts the stretch a little before the box, so that a ray from outside does not begin on the
    // shape's surface.
    constexpr float margin = 0.1f;
    Vec2 stretch{0, length};
    for (int axis = 0; axis < 3; ++axis) {
        const float low = box.min[axis] - margin - ray.origin[axis];
        const float high = box.max[axis] + margin - ray.origin[axis];
        // Along this axis the ray hardly moves, and dividing would blow up: it is between the two
        // sides all the way or never.
        if (std::abs(ray.direction[axis]) < 1e-9f) {
            if (low > 0 || high < 0) return {};
            continue;
        }
        const float one = low / ray.direction[axis], other = high / ray.direction[axis];
        // The latest entry and the earliest exit count. A box from 4 to 5 straight ahead gives 3.9
        // to 5.1.
        stretch = {std::max(stretch.x, std::min(one, other)), std::min(stretch.y, std::max(one, other))};
    }
    return stretch.x < stretch.y ? std::optional{stretch} : std::nullopt;
}

}  // namespace

RayHit World3D::raycast(const Ray& given, const physics3d::RayOptions& options, const Object* skipped) {
    const Ray ray{given.origin, directionOf(given.direction)};
    RayHit nearest;
    // Written as a negation so that a length that is not a number is refused too.
    if (!isFinite(ray.origin + ray.direction) || ray.direction == Vec3{0} || !(options.length > 0))
        return nearest;

    for (Collider3D* collider : colliders) {
        Object& object = collider->object();
        if (!options.layers.has(object.layer) || (collider->isTrigger() && !options.triggers)) continue;
        if (skipped && object.isWithin(*skipped)) continue;
        const Bounds bounds = collider->bounds();
        // The nearest hit so far becomes the ray's length, so a later hit can only be nearer and
        // replaces it without a comparison.
        const auto stretch = stretchNear(bounds, ray, nearest ? nearest.distance : options.length);
        if (bounds.empty() || !stretch) continue;
        Fitting3D& fitting = *collider->fitting;
        const auto shape = fitting.shape(fitting.isPartOfBody || collider->isTrigger());
        const Pose pose = Pose::of(object).then(fitting.poseFrom(object));
        if (!shape || !pose.isSound()) continue;

        const btTransform from = native(Pose{ray.at(stretch->x)}), to = native(Pose{ray.at(stretch->y)});
        btCollisionWorld::ClosestRayResultCallback met{from.getOrigin(), to.getOrigin()};
        btCollisionObject standIn;
        btCollisionWorld::rayTestSingle(from, to, &standIn, shape.get(), native(pose), met);
        if (!met.hasHit()) continue;
        // The fraction is of the stretch and not of the whole ray: 0.25 of 3.9 to 5.1 is a
        // distance of 4.2.
        const float distance = blend(stretch->x, stretch->y, met.m_closestHitFraction);
        nearest = {object, ray.at(distance), directionOf(plain(met.m_hitNormalWorld)), distance};
    }
    return nearest;
}

namespace physics3d {

RayHit raycast(const Ray& ray, const RayOptions& options) { return World3D::get().raycast(ray, options); }

std::vector<Ref<Collider3D>> colliders() {
    const std::vector<Collider3D*>& live = World3D::get().liveColliders();
    return {live.begin(), live.end()};
}

void setLayersCollide(int first, int second, bool collide) {
    World3D::get().setLayersCollide(first, second, collide);
}

}  // namespace physics3d
}  // namespace ridgerun

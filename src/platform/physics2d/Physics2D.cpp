/*
 * Finds the nearest hit of a ray by searching the ray's bounding box and testing the fixtures
 * found there one by one.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Fitting2D.h"
#include "platform/physics2d/Search2D.h"
#include "platform/physics2d/World2D.h"

namespace ridgerun::physics2d {

constexpr float longestRay = 1e5f;

RayHit raycast(Vec2 origin, Vec2 direction, float length, Layers layers) {
    direction = directionOf(direction);
    // This also makes an infinite length finite; otherwise a zero in `direction` times infinity
    // would make `end` NaN.
    length = std::min(length, longestRay);
    const Vec2 end = origin + direction * length;
    if (!isFinite(Vec3{end, 0}) || length <= 0) return {};

    const b2RayCastInput ray{native(origin), native(end), 1};
    RayHit nearest;
    forEachFixtureIn(World2D::get().forQuery(), {b2Min(ray.p1, ray.p2), b2Max(ray.p1, ray.p2)},
                     [&](b2Fixture& fixture) {
                         Object& object = Fitting2D::colliderOf(fixture).object();
                         if (fixture.IsSensor() || !layers.has(object.layer)) return;
                         // This is the result for a ray that starts inside a fixture: fraction 0
                         // and a normal facing back along the ray. `RayCast` is not called in that
                         // case.
                         b2RayCastOutput met{native(-direction), 0};
                         if (!fixture.TestPoint(ray.p1) && !fixture.RayCast(&met, ray, 0)) return;
                         // The fraction is a share of the whole ray: 0.25 of a length of 8 is a
                         // distance of 2.
                         const float distance = met.fraction * length;
                         if (!nearest || distance < nearest.distance)
                             nearest = {object, Vec3{origin + direction * distance, 0},
                                        Vec3{plain(met.normal), 0}, distance};
                     });
    return nearest;
}

}  // namespace ridgerun::physics2d

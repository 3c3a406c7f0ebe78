/*
 * Builds a soft shadow picture and the geometry that carries it. The constructor fits a box around
 * the casters in the light's view, maps it to a unit cube, fills their triangles into a grid of
 * pixels and blurs that into `picture`. After that, each `fallOn` cuts a surface's triangles to
 * the cube and appends them to `mesh`, which grows from call to call.
 */
#include "platform/render/pipeline/ShadowDecal.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/pipeline/Uploads.h"

namespace ridgerun {
namespace {

constexpr float margin = 1.12f;  ///< Keeps the softened outline off the picture's edge.
constexpr Color shadowColor{0.07f, 0.04f, 0.12f};

std::vector<Vec3> positionsOf(const Mesh& mesh, const Mat4& matrix) {
    std::vector<Vec3> positions;
    positions.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) positions.emplace_back(matrix * Vec4(vertex.position, 1));
    return positions;
}

bool missesCube(Vec3 low, Vec3 high) {
    return glm::any(glm::greaterThan(low, Vec3{1})) || glm::any(glm::lessThan(high, Vec3{0}));
}

/// Leaves in `kept` what is left of a polygon where `sign * (point[axis] - limit)` is not negative.
void clip(const std::vector<Vec3>& polygon, int axis, float limit, float sign, std::vector<Vec3>& kept) {
    // `kept` is emptied first, so it must not be the same vector as `polygon`.
    kept.clear();
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec3 from = polygon[index];
        const Vec3 to = polygon[(index + 1) % polygon.size()];
        const float fromDepth = sign * (from[axis] - limit);
        const float toDepth = sign * (to[axis] - limit);
        if (fromDepth >= 0) kept.push_back(from);
        // The edge crosses the limit. Depths of 1 and -3 put the new corner at 1 / 4 of the way;
        // since exactly one of them is negative, the divisor is never zero.
        if ((fromDepth < 0) != (toDepth < 0))
            kept.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

}  // namespace

ShadowDecal::ShadowDecal(std::span<const DrawList::Item> casters, Vec3 towardsLight, float strength,
                         float reach)
    : towardsLight(towardsLight), strength(strength) {
    // Looks along the light's rays, so z grows away from the light. `towardsLight` must not run
    // along the world's z axis, which serves as up here.
    const Mat4 worldToLight = glm::lookAtLH(Vec3{0}, -towardsLight, Vec3{0, 0, 1});
    Bounds box;
    for (const auto& caster : casters)
        box.add(uploads::boundsOf(*caster.mesh).transformed(worldToLight * caster.pose));

    // The 0.01 keeps a flat outline from giving a size of zero. The margin leaves about 5 of the
    // 96 pixels free on each side. Only z is extended by `reach`, on the side away from the light.
    const Vec3 size(Vec2(box.size()) * margin + 0.01f, box.size().z + reach);
    const Vec3 corner(Vec2(box.centre()) - Vec2(size) / 2.f, box.min.z);
    // Applied from right to left: into the light's view, then the corner to zero, then the size to
    // one.
    worldToCube = glm::translate(glm::scale(Mat4{1}, 1.f / size), -corner) * worldToLight;
    cubeToWorld = glm::inverse(worldToCube);

    Coverage coverage{};
    for (const auto& caster : casters) {
        const auto points =
            positionsOf(*caster.mesh, glm::scale(Mat4{1}, Vec3{side}) * worldToCube * caster.pose);
        const auto& indices = caster.mesh->indices;
        for (std::size_t first = 0; first < indices.size(); first += 3)
            fill(coverage, points[indices[first]], points[indices[first + 1]], points[indices[first + 2]]);
    }
    soften(coverage);
}

void ShadowDecal::fill(Coverage& coverage, Vec2 a, Vec2 b, Vec2 c) {
    // A pixel counts by its centre, at +0.5. A triangle from x = 2.3 to 5.2 spans columns 2 to 4,
    // whose centres run from 2.5 to 4.5.
    const glm::ivec2 low = glm::max(glm::ceil(glm::min(a, glm::min(b, c)) - 0.5f), 0.f);
    const glm::ivec2 high = glm::min(glm::floor(glm::max(a, glm::max(b, c)) - 0.5f), side - 1.f);
    if (cross(b - a, c - a) < 0) return;  // One side of a solid gives its whole outline.
    // The casters' triangles overlap a great deal: a pixel that is covered already is not tested again.
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            std::uint8_t& covered = coverage[y * side + x];
            const Vec2 point = Vec2(x, y) + 0.5f;
            if (!covered && cross(b - a, point - a) >= 0 && cross(c - b, point - b) >= 0 &&
                cross(a - c, point - c) >= 0)
                covered = 1;
        }
    }
}

void ShadowDecal::soften(const Coverage& coverage) {
    picture.fill({255, 255, 255, 0});
    // What three pixels above one another cover, and then three of those side by side.
    Coverage columns{};
    for (int y = 1; y < side - 1; ++y) {
        for (int x = 0; x < side; ++x) {
            const int at = y * side + x;
            columns[at] = static_cast<std::uint8_t>(coverage[at - side] + coverage[at] + coverage[at + side]);
        }
    }
    for (int y = 1; y < side - 1; ++y) {
        for (int x = 1; x < side - 1; ++x) {
            const int at = y * side + x;
            // Coverage is 0 or 1, so the sum is at most 9 and the alpha fits a byte: 6 covered
            // pixels give 170. The outermost ring is skipped and stays clear.
            const int covered = columns[at - 1] + columns[at] + columns[at + 1];
            picture[at][3] = static_cast<std::uint8_t>(covered * 255 / 9);
        }
    }
}

void ShadowDecal::fallOn(const DrawList::Item& item, const Bounds& bounds) {
    if (const Bounds inCube = bounds.transformed(worldToCube); missesCube(inCube.min, inCube.max)) return;

    const auto points = positionsOf(*item.mesh, worldToCube * item.pose);
    const auto& indices = item.mesh->indices;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const Vec3 a = points[indices[first]], b = points[indices[first + 1]], c = points[indices[first + 2]];
        if (missesCube(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)))) continue;

        // The normal is worked out in world space, because the cube's uneven scale would bend
        // angles.
        const glm::mat3 axes(cubeToWorld);
        const float facing =
            glm::dot(glm::normalize(glm::cross(axes * (b - a), axes * (c - a))), towardsLight);
        // Steep faces would stretch the picture into streaks.
        if (facing > 0.2f) addClipped({a, b, c}, strength * std::min(facing * 2, 1.f));
    }
}

void ShadowDecal::addClipped(std::array<Vec3, 3> triangle, float darkness) {
    std::vector<Vec3>& polygon = clipped[0];
    polygon.assign(triangle.begin(), triangle.end());
    // Each axis is cut at 0 into the second buffer and at 1 back into the first, so `polygon`
    // holds the result after every round. It may end up empty.
    for (int axis = 0; axis < 3; ++axis) {
        clip(polygon, axis, 0, 1, clipped[1]);
        clip(clipped[1], axis, 1, -1, polygon);
    }

    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3 point : polygon) {
        // Full darkness up to a z of about 0.23, 0.65 of it at 0.5, and none at the cube's far
        // end.
        const float fade = std::min(1.3f * (1 - point.z), 1.f);
        mesh.vertices.push_back({.position = cubeToWorld * Vec4(point, 1),
                                 .uv = point,
                                 .color = shadowColor.withAlpha(darkness * fade)});
    }
    // A fan around the first corner, which works because a clipped triangle stays convex: five
    // corners give three triangles, and fewer than three give none.
    for (std::uint32_t corner = 2; corner < polygon.size(); ++corner)
        mesh.indices.insert(mesh.indices.end(), {first, first + corner - 1, first + corner});
}

}  // namespace ridgerun

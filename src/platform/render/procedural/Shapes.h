#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/render/Mesh.h"

/// White meshes of simple solids, centred on the origin unless they follow given points, with texture
/// coordinates from 0 to 1. Curved ones come smooth and the rest faceted; `Mesh::shade` changes that.
namespace ridgerun::shapes {

/// `bevel` is cut off every edge.
Mesh box(Vec3 size, float bevel = 0);
/// Along y, with both ends closed. A `topRadius` of 0 makes a cone.
Mesh cylinder(float radius, float topRadius, float height, int sides = 10);
Mesh sphere(float radius, int sides = 10, int rings = 6);
/// Round the z axis, like a wheel. `radius` runs to the middle of the tube, whose own radius is `thickness`.
Mesh torus(float radius, float thickness, int sides = 16, int rings = 6);
/// A profile of (radius, y) points, from the bottom up, turned round the y axis. Open unless it meets the
/// axis.
Mesh lathe(std::span<const Vec2> profile, int sides = 10);
/// An outline in the x-y plane, in either direction and not crossing itself, given `depth` along z.
Mesh extrude(std::span<const Vec2> outline, float depth, float bevel = 0);
/// A rectangle that faces up.
Mesh plane(Vec2 size);
/// An upright rectangle that faces the viewer.
Mesh quad(Vec2 size);

/// A place that a swept section passes through.
struct Station {
    Vec3 position{0};
    Vec2 scale{1};  ///< Of the section: across the path, and in the plane in which the path bends.
};
/// A closed section carried along two or more stations. For a path in the x-y plane that heads right, the
/// section's x lies along z and its y points up. u runs round the section, v evenly over the stations.
Mesh sweep(std::span<const Vec2> section, std::span<const Station> stations, bool capped = true);
/// A section of radius 1 that starts at its bottom. `squareness` goes from 0, a circle, towards 1, a square.
std::vector<Vec2> roundSection(int sides, float squareness = 0);
/// A curve through the stations, with `steps` stretches in place of each one.
std::vector<Station> curveThrough(std::span<const Station> stations, int steps);

/// A boulder that roughly fills `size`. It has 20 faces at `detail` 0, and four times as many for each step.
Mesh rock(Vec3 size, int seed, float roughness = 0.25f, int detail = 1);
/// Ground of `size` in x and z whose height is `heightAt` (x, z).
Mesh heightField(Vec2 size, glm::ivec2 cells, const std::function<float(Vec2)>& heightAt);

/// Where `point` appears, x right and y down, to someone who faces it along the axis nearest to `normal`.
Vec2 seenAlong(Vec3 normal, Vec3 point);

}  // namespace ridgerun::shapes

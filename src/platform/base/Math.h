#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Axes: +x right, +y up, +z away from the viewer. Angles are degrees throughout.
namespace ridgerun {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr Vec3 xAxis{1, 0, 0};
constexpr Vec3 yAxis{0, 1, 0};
constexpr Vec3 zAxis{0, 0, 1};
constexpr Quat noRotation{1, 0, 0, 0};

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color of(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    constexpr Vec3 rgb() const { return {r, g, b}; }
    constexpr Vec4 rgba() const { return {r, g, b, a}; }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
constexpr Color white{1, 1, 1, 1};
constexpr Color black{0, 0, 0, 1};
constexpr Color clear{0, 0, 0, 0};
constexpr Color red{1, 0, 0, 1};
constexpr Color green{0, 1, 0, 1};
}  // namespace colors

/// `x` and `y` name the corner with the lowest coordinates.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vec2 corner() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = zAxis;  ///< Of unit length.

    constexpr Vec3 at(float distance) const { return origin + direction * distance; }
};

constexpr float clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// Goes `fraction` of the way; a fraction outside 0..1 counts as the nearer end.
template <class T>
constexpr T blend(const T& from, const T& to, float fraction) {
    return from + (to - from) * clamp01(fraction);
}
Color blend(Color from, Color to, float fraction);
Quat blend(Quat from, Quat to, float fraction);
/// Goes the shorter way round.
float blendAngle(float from, float to, float fraction);

/// The same direction in [0, 360).
float wrapAngle(float degrees);
/// The shorter turn that leads from one direction to the other, in (-180, 180].
float turnBetween(float from, float to);
float angleBetween(Vec3 a, Vec3 b);
/// The unit vector that is turned that far counter-clockwise from +x.
Vec2 unitAt(float degrees);
/// Positive when `b` points to the left of `a`; twice the area of the triangle between them.
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Turns about z, then x, then y.
Quat fromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 toEuler(Quat rotation);
Quat turnAbout(Vec3 axis, float degrees);
/// The rotation that points +z along `forward`, with +y as near to `up` as it can be.
Quat lookRotation(Vec3 forward, Vec3 up = yAxis);

/// Of unit length, or zero for a vector too short to have a direction.
Vec2 directionOf(Vec2 v);
Vec3 directionOf(Vec3 v);

bool isFinite(Vec3 v);
Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace ridgerun

/*
 * Does its geometry in degrees, turning to radians just where a library call wants them.
 * `turnBetween` and `toEuler` bring angles into range through `wrapAngle`, and `lookRotation`
 * relies on `directionOf` giving an exact zero for a vector with no direction.
 */
#include "platform/base/Math.h"

#include <cmath>

namespace ridgerun {
namespace {
constexpr float tiny = 1e-6f;
}

Color blend(Color from, Color to, float fraction) {
    return Color::of(blend(from.rgba(), to.rgba(), fraction));
}

Quat blend(Quat from, Quat to, float fraction) {
    return glm::normalize(glm::slerp(from, to, clamp01(fraction)));
}

float blendAngle(float from, float to, float fraction) {
    return from + turnBetween(from, to) * clamp01(fraction);
}

float wrapAngle(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -1e-9 plus 360 rounds to 360 itself, which lies outside the
    // range.
    return wrapped < 360 ? wrapped : 0;
}

float turnBetween(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20.
    const float turn = wrapAngle(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float angleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays precise near 0 and 180 degrees, where an arc cosine loses
    // digits.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Vec2 unitAt(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

Quat turnAbout(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat fromEuler(Vec3 degrees) {
    return turnAbout(yAxis, degrees.y) * turnAbout(xAxis, degrees.x) * turnAbout(zAxis, degrees.z);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, y and z turn about the same line: y takes all of it.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {wrapAngle(degrees.x), wrapAngle(degrees.y), wrapAngle(degrees.z)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = directionOf(forward);
    if (z == Vec3{}) return noRotation;
    Vec3 x = directionOf(glm::cross(up, z));
    // `up` is zero or lies along `forward`, so an axis that is not nearly parallel to `forward`
    // stands in.
    if (x == Vec3{}) x = directionOf(glm::cross(std::abs(z.z) < 0.9f ? zAxis : yAxis, z));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Vec2 directionOf(Vec2 v) { return Vec2{directionOf(Vec3{v, 0})}; }

Vec3 directionOf(Vec3 v) {
    const float length = glm::length(v);
    return length > tiny ? v / length : Vec3{};
}

bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scaling the columns stretches along the object's own axes, before the turn.
    return {Vec4{m[0] * scale.x, 0}, Vec4{m[1] * scale.y, 0}, Vec4{m[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace ridgerun

#pragma once

#include <algorithm>

#include "platform/base/Math.h"

namespace ridgerun {

/// Maps one plane to another: where the origin and the two unit axes go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// What a matrix does to the x-y plane, seen along z.
    static Affine of(const Mat4& matrix) { return {Vec2{matrix[0]}, Vec2{matrix[1]}, Vec2{matrix[3]}}; }

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& first) const {
        return {x * first.x.x + y * first.x.y, x * first.y.x + y * first.y.y, (*this)(first.origin)};
    }

    /// The larger of its two stretches.
    float scale() const { return std::max(glm::length(x), glm::length(y)); }
    /// True when it leaves next to nothing of the plane, and so cannot be undone.
    bool isFlat() const { return !(std::abs(determinant()) > 1e-8f); }

    /// The point that maps to `image`.
    Vec2 undo(Vec2 image) const {
        const Vec2 offset = image - origin;
        return Vec2{offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y} / determinant();
    }

    /// The upright rectangle round the image of `rect`.
    Rect bounds(Rect rect) const {
        const Vec2 size = glm::abs(x) * rect.width + glm::abs(y) * rect.height;
        const Vec2 corner = (*this)(rect.centre()) - size / 2.0f;
        return {corner.x, corner.y, size.x, size.y};
    }

private:
    float determinant() const { return x.x * y.y - x.y * y.x; }
};

/// What two rectangles share; it has no width or no height if they are apart.
inline Rect overlap(Rect a, Rect b) {
    const Vec2 low = glm::max(a.corner(), b.corner());
    const Vec2 size = glm::max(glm::min(a.corner() + a.size(), b.corner() + b.size()) - low, 0.0f);
    return {low.x, low.y, size.x, size.y};
}

inline Rect grown(Rect rect, Vec2 margin) {
    return {rect.x - margin.x, rect.y - margin.y, rect.width + 2 * margin.x, rect.height + 2 * margin.y};
}

}  // namespace ridgerun

/*
 * Keeps the solver's fixtures for one collider in line with its shape and its object's transform.
 * `fit` chooses the body that carries them, casts the shape into that body's space and, if
 * anything differs, replaces the old fixtures by circles and convex polygons. Each fixture points
 * back to its collider, which is how contacts and searches find it.
 */
#include "platform/physics2d/Fitting2D.h"

#include <algorithm>
#include <array>
#include <glm/mat2x2.hpp>

#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Object.h"

namespace ridgerun {
namespace {

constexpr float smallestRadius = 0.005f;
constexpr float largestRadius = 1e4f;

/// Rounding makes the cast of a body that is far from the origin flicker a little.
bool isAlike(const glm::mat3x2& a, const glm::mat3x2& b) {
    // The axes get the tighter limit because their error grows with the distance from the body:
    // 1e-4 moves a corner 10 units away by 0.001.
    return glm::distance(a[0], b[0]) + glm::distance(a[1], b[1]) < 1e-4f && glm::distance(a[2], b[2]) < 2e-3f;
}

}  // namespace

Collider2D& Fitting2D::colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

bool Fitting2D::isDisturbed() const { return stale || collider.object().transformVersion() != seenVersion; }

bool Fitting2D::fit(b2World& world, Mount2D* bodyMount, const Object& bodyObject) {
    seenVersion = collider.object().transformVersion();
    if (!bodyMount && !ownMount)
        ownMount = std::make_unique<Mount2D>(world, collider.object(), b2_staticBody);
    b2Body& wanted = (bodyMount ? *bodyMount : *ownMount).body();
    const glm::mat3x2 wantedCast = castOnto(bodyObject);
    // When collider and body move together the cast stays the same, and the fixtures keep their
    // contacts.
    if (!stale && host == &wanted && isAlike(cast, wantedCast)) return false;

    // This needs the old `host`, and it must come before `ownMount` goes, since destroying a body
    // frees its fixtures too.
    clear();
    if (bodyMount) ownMount.reset();
    host = &wanted;
    cast = wantedCast;
    stale = false;

    Collider2D::Shape shape = collider.shape();
    b2CircleShape circle;
    circle.m_p = native(cast[2]);
    // The solver has no ellipses, so the longer axis decides: a radius of 0.5 scaled by 2 and 3
    // becomes 1.5.
    circle.m_radius = shape.radius * std::max(glm::length(cast[0]), glm::length(cast[1]));
    // A shape made of outlines has radius 0 and adds no circle.
    if (circle.m_radius > smallestRadius && circle.m_radius + circle.m_p.Length() < largestRadius)
        add(circle);

    for (Outline& outline : shape.outlines) {
        for (Vec2& corner : outline) corner = cast * Vec3{corner, 1};
        for (const Outline& piece : physics2d::convexPieces(std::move(outline))) {
            std::array<b2Vec2, physics2d::maxPieceCorners> corners;
            std::transform(piece.begin(), piece.end(), corners.begin(), native);
            b2PolygonShape polygon;
            polygon.Set(corners.data(), static_cast<int>(piece.size()));
            add(polygon);
        }
    }
    return true;
}

void Fitting2D::clear() {
    // The body searches its list from the newest fixture.
    for (; !fixtures.empty(); fixtures.pop_back()) host->DestroyFixture(fixtures.back());
    host = nullptr;
    stale = true;
}

glm::mat3x2 Fitting2D::castOnto(const Object& bodyObject) const {
    const Object& object = collider.object();
    const Mat4& matrix = object.matrix();
    const Vec2 right = directionOf(Vec2{bodyObject.right()});
    // Only the body's turn is undone. A solver body has no scale, so the object's scale must stay
    // in the cast.
    const glm::mat2 unturn = right == Vec2{0} ? glm::mat2{1} : glm::mat2{right.x, -right.y, right.y, right.x};
    const glm::mat2 linear = unturn * glm::mat2{matrix};
    return {linear[0], linear[1],
            unturn * Vec2{object.position() - bodyObject.position()} + linear * collider.offset};
}

void Fitting2D::add(const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = collider.isTrigger();
    // The solver takes the root of the product of two frictions, which a negative one could turn
    // into NaN.
    definition.friction = std::max(0.0f, collider.friction);
    definition.restitution = clamp01(collider.bounce);
    // `colliderOf` casts back to exactly this pointer type.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    fixtures.push_back(host->CreateFixture(&definition));
}

}  // namespace ridgerun

#include "platform/physics2d/Seams.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace ridgerun::physics2d {
namespace {

/// A corner may stand this far proud of a face and still count as flush.
constexpr float flushWithin = 0.02f;

bool isCircleOnPolygon(b2Contact& contact) {
    return contact.GetFixtureA()->GetType() == b2Shape::e_polygon &&
           contact.GetFixtureB()->GetType() == b2Shape::e_circle;
}

const b2PolygonShape& polygonOf(b2Contact& contact) {
    return static_cast<const b2PolygonShape&>(*contact.GetFixtureA()->GetShape());
}

bool isAtCorner(const b2Manifold& manifold, const b2PolygonShape& polygon) {
    return std::count(polygon.m_vertices, polygon.m_vertices + polygon.m_count, manifold.localPoint) > 0;
}

/// Whether the circle of `contact` touches a face there that reaches up to `corner`.
bool hides(b2Contact& contact, b2Vec2 corner) {
    // The stored manifold may still be that of the step before.
    const b2Transform& place = contact.GetFixtureA()->GetBody()->GetTransform();
    b2Manifold manifold;
    contact.Evaluate(&manifold, place, contact.GetFixtureB()->GetBody()->GetTransform());
    return manifold.pointCount > 0 && !isAtCorner(manifold, polygonOf(contact)) &&
           b2Dot(b2MulT(place, corner) - manifold.localPoint, manifold.localNormal) < flushWithin;
}

}  // namespace

bool isOnSeam(b2Contact& contact) {
    if (!isCircleOnPolygon(contact) || !isAtCorner(*contact.GetManifold(), polygonOf(contact))) return false;

    const b2Vec2 corner = contact.GetFixtureA()->GetBody()->GetWorldPoint(contact.GetManifold()->localPoint);
    b2Fixture* circle = contact.GetFixtureB();
    for (b2ContactEdge* edge = circle->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact& other = *edge->contact;
        if (&other != &contact && other.GetFixtureB() == circle && isCircleOnPolygon(other) &&
            !other.GetFixtureA()->IsSensor() && hides(other, corner))
            return true;
    }
    return false;
}

}  // namespace ridgerun::physics2d

/*
 * Keeps a fast body from passing through thin colliders between two physics steps. Each step casts
 * a ray along the distance covered since the last one and, on a hit, sets the body back before the
 * obstacle.
 */
#include "gameplay/scenery/DontGoThroughThings.h"

#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<DontGoThroughThings> registration{"DontGoThroughThings"};

constexpr float setBackExtents = 10;

}  // namespace

void DontGoThroughThings::describe(Schema<DontGoThroughThings>& schema) {
    schema.field("layerMask", &DontGoThroughThings::layerMask)
        .field("skinWidth", &DontGoThroughThings::skinWidth)
        .field("minimumExtent", &DontGoThroughThings::minimumExtent)
        .field("partialExtent", &DontGoThroughThings::partialExtent)
        .field("sqrMinimumExtent", &DontGoThroughThings::sqrMinimumExtent)
        .field("previousPosition", &DontGoThroughThings::previousPosition)
        .field("myRigidbody", &DontGoThroughThings::myRigidbody);
}

void DontGoThroughThings::onCreate() {
    myRigidbody = object().get<Body3D>();
    previousPosition = myRigidbody->object().position();
    const Vec3 extents = object().get<Collider3D>()->bounds().size() / 2.f;
    minimumExtent = std::min({extents.x, extents.y, extents.z});
    // The set-back grows with the collider's smallest half-size: with 0.5 and a `skinWidth` of 0.1
    // it is 0.5 * 9.9 = 4.95.
    partialExtent = minimumExtent * (setBackExtents - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::onPhysicsStep() {
    Object& body = myRigidbody->object();
    const Vec3 movement = body.position() - previousPosition;
    // Compares squares to spare a root. The strict comparison also keeps out a body at rest, whose
    // movement has no direction.
    if (glm::dot(movement, movement) > sqrMinimumExtent) {
        const Ray path{previousPosition, directionOf(movement)};
        const RayHit hit = physics3d::raycast(path, {.length = glm::length(movement), .layers = layerMask});
        if (hit) body.setPosition(hit.point - path.direction * partialExtent);
    }
    // Read again after a possible set-back, so the next ray starts where the body really is.
    previousPosition = body.position();
}

}  // namespace ridgerun

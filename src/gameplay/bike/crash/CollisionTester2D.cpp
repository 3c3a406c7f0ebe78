/*
 * Raises one of two shared flags while a wheel's contact lasts, chosen by the object's name.
 */
#include "gameplay/bike/crash/CollisionTester2D.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<CollisionTester2D> registration{"CollisionTester2D"};
}

void CollisionTester2D::describe(Schema<CollisionTester2D>& schema) {
    schema.field("front_collided", &front_collided).field("rear_collided", &rear_collided);
}

void CollisionTester2D::onCollisionStay2D(const Contact&) {
    // Each instance's onUpdate clears this flag, so it stays up only by being set again while the
    // contact lasts.
    if (object().name == "coll_front_wheel") front_collided = true;
    if (object().name == "coll_rear_wheel") rear_collided = true;
}

}  // namespace ridgerun

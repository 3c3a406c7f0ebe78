/*
 * Drops a block when a wheel touches its 2D collider: the contact starts a routine that waits,
 * then gives the parent a 3D body, spins it and pushes it.
 */
#include "gameplay/traps/falling/fallingCube.h"

#include "gameplay/traps/Wheels.h"
#include "platform/base/Random.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Body3D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<fallingCube> registration{"fallingCube"};

constexpr int weakestPush = -200;
constexpr int strongestPush = -600;
constexpr Vec3 twist{0, 10, 0};

}  // namespace

void fallingCube::describe(Schema<fallingCube>& schema) {
    schema.field("forceVals", &fallingCube::forceVals)
        .field("secsToWait", &fallingCube::secsToWait)
        .field("randomForce", &fallingCube::randomForce)
        .operation("delaytoFall", &fallingCube::delaytoFall);
}

void fallingCube::onCollisionEnter2D(const Contact& contact) {
    if (isWheel(contact.other)) run(delaytoFall());
}

Routine fallingCube::delaytoFall() {
    co_await seconds(secsToWait);
    Body3D& body = object().parent()->getOrAdd<Body3D>();
    randomForce = static_cast<float>(Random::shared().integer(weakestPush, strongestPush));
    // The rotation carries the twist from the block's own axes into the world, so it spins about
    // its own y axis however it stands.
    body.addTorque(body.object().rotation() * twist);
    body.addForce({forceVals.x, randomForce, forceVals.z});
    // Takes away the 2D surface, so that the wheels no longer rest on the block.
    object().get<PolygonCollider2D>()->setEnabled(false);
}

}  // namespace ridgerun

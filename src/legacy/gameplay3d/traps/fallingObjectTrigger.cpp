/*
 * Knocks down a group of objects 0.4 seconds after a wheel touches the plate. The contact starts a
 * routine that waits and then calls fun(), which gives each child of objtoFall a body if it has
 * none, a twist about its own up axis and a push whose y is random.
 */
#include "legacy/gameplay3d/traps/fallingObjectTrigger.h"

#include "legacy/gameplay3d/OlderLevel.h"
#include "platform/base/Random.h"
#include "platform/physics3d/Body3D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<fallingObjectTrigger> registration{"fallingObjectTrigger"};

}  // namespace

void fallingObjectTrigger::describe(Schema<fallingObjectTrigger>& schema) {
    schema.field("objtoFall", &fallingObjectTrigger::objtoFall)
        .field("forceVals", &fallingObjectTrigger::forceVals)
        .field("randomForce", &fallingObjectTrigger::randomForce)
        .operation("delaytoFall", &fallingObjectTrigger::delaytoFall)
        .operation("fun", &fallingObjectTrigger::fun);
}

void fallingObjectTrigger::onCollisionEnter3D(const Contact& contact) {
    // Later touches count too: each starts another wait, after which all the children are twisted
    // and pushed again.
    if (olderLevel::isWheel(contact.other)) run(delaytoFall());
}

Routine fallingObjectTrigger::delaytoFall() {
    co_await seconds(0.4f);
    fun();
}

void fallingObjectTrigger::fun() {
    for (const Ref<Object>& rock : objtoFall->children()) {
        Body3D& body = rock->getOrAdd<Body3D>();
        // Drawn anew for each child, so that they do not all come down alike.
        randomForce = static_cast<float>(Random::shared().integer(-200, -600));
        body.addTorque(rock->up() * 10.0f);
        body.addForce({forceVals.x, randomForce, forceVals.z});
    }
}

}  // namespace ridgerun

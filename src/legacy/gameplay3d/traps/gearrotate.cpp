/*
 * Turns its object each frame by a fixed angle about each chosen axis, and detaches an object
 * tagged "Player" when their contact ends.
 */
#include "legacy/gameplay3d/traps/gearrotate.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<gearrotate> registration{"gearrotate"};

}  // namespace

void gearrotate::describe(Schema<gearrotate>& schema) {
    schema.field("dirX", &gearrotate::dirX)
        .field("dirY", &gearrotate::dirY)
        .field("dirZ", &gearrotate::dirZ)
        .field("speed", &gearrotate::speed);
}

void gearrotate::onUpdate() {
    // The turns follow one another, z, then y, then x. Rotations do not commute, so with several
    // axes chosen another order would give another motion.
    if (dirZ) object().turnBy(zAxis * speed);
    if (dirY) object().turnBy(yAxis * speed);
    if (dirX) object().turnBy(xAxis * speed);
}

void gearrotate::onCollisionExit3D(const Contact& contact) {
    if (contact.other.tag == "Player") contact.other.setParent({});
}

}  // namespace ridgerun

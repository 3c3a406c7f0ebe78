/*
 * Runs the inherited travel() each frame and raises a static flag when the target index reaches 2.
 * Objects tagged "Player" are hung under this object's own parent while they touch it, and
 * detached when they leave.
 */
#include "legacy/gameplay3d/traps/Loopmove.h"

#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {

const Registration<Loopmove> registration{"Loopmove"};

}  // namespace

void Loopmove::describe(Schema<Loopmove>& schema) {
    schema.inherit<WaypointMover>().field("isend", &isend);
    describeConstants(schema, {{"count", 0}});
}

void Loopmove::onStart() {
    // The flag is shared by all instances, so any of them that starts lowers it for the others
    // too.
    isend = false;
    targetwaypoint = 0;
}

void Loopmove::onUpdate() {
    travel();
    if (targetwaypoint == 2) isend = true;
}

void Loopmove::onCollisionStay3D(const Contact& contact) {
    Object& passenger = contact.other;
    // This is called for as long as the contact lasts, so a passenger that already has the right
    // parent is left alone.
    if (passenger.tag == "Player" && passenger.parent() != object().parent())
        passenger.setParent(object().parent());
}

void Loopmove::onCollisionExit3D(const Contact& contact) {
    if (contact.other.tag == "Player") contact.other.setParent({});
}

}  // namespace ridgerun

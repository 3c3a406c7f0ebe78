/*
 * Acts when a 3D contact ends, once the opponent has been ruled out by tag, name and layer: a
 * bridge piece is handed over to physics, and a parted leg ends the ride.
 */
#include "gameplay/bike/crash/Collisioncheck.h"

#include "gameplay/bike/RBike.h"
#include "gameplay/bike/crash/RCollisionTester.h"
#include "platform/physics3d/Body3D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Collisioncheck> registration{"Collisioncheck"};
}

void Collisioncheck::onCollisionExit3D(const Contact& contact) {
    const Object& other = contact.other;
    log::debug(" hit with {} {} myName{} {}", other.tag, other.name, object().name, object().tag);
    if (involvesOpponent(contact) || object().name == "OpponentBike" || other.layer == opponentLayer) return;

    log::debug("-----# {}", other.name);
    // A tagged bridge that has no Body3D gives null here and is passed over.
    if (const Ref<Body3D> bridge = other.tag == "Bridge" ? other.get<Body3D>() : nullptr) {
        bridge->useGravity = true;
        // Gravity cannot move a kinematic body, so both settings are needed for the fall.
        bridge->setKinematic(false);
    }
    if (other.name == "RightLeg001" && RBike::obj) {
        log::error("f3");
        RBike::obj->crash();
    }
}

}  // namespace ridgerun

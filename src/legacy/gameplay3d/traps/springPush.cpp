/*
 * Sends its object up once with a springy tween, and applies an explosion force to the bike at
 * each contact. Both handlers push bikeBody, whatever it was that touched, and centre the force on
 * the other object's position.
 */
#include "legacy/gameplay3d/traps/springPush.h"

#include "platform/physics3d/Body3D.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<springPush> registration{"springPush"};

constexpr float rise = 10;

}  // namespace

void springPush::describe(Schema<springPush>& schema) {
    schema.field("colOnce", &springPush::colOnce)
        .field("bikeBody", &springPush::bikeBody)
        .field("force", &springPush::force)
        .field("Delay", &springPush::Delay)
        .field("totalTime", &springPush::totalTime);
}

void springPush::onCollisionEnter3D(const Contact& contact) {
    // The exchange clears the flag at the first touch, so later ones cannot raise the goal again:
    // a deck at y = 3 goes to 13 and not on to 23.
    if (std::exchange(colOnce, false)) {
        tween::moveTo(object(), {.y = object().position().y + rise},
                      {.time = totalTime, .delay = Delay, .ease = Ease::spring});
    }
    log::debug("collision with Bouncer");
    bikeBody->addExplosionForce(force, contact.other.position(), 20);
}

void springPush::onTriggerEnter3D(const Contact& contact) {
    log::debug("{}collision with Bouncer", contact.other.name);
    bikeBody->addExplosionForce(5, contact.other.position(), 5);
}

}  // namespace ridgerun

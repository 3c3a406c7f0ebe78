/*
 * Answers the triggers that its object enters, by their names: a booster or dynamite raises a
 * static flag, and a save point leaves its position in another static. While a flag is up, each
 * physics step adds force to parts of the bike and starts a routine that lowers the flag a second
 * later. A blast also marks the bike as crashed, plays the effect and may hide the forks.
 */
#include "legacy/gameplay3d/tireCamSwitch.h"

#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "platform/physics3d/Body3D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<tireCamSwitch> registration{"tireCamSwitch"};

constexpr float pushSeconds = 1;

void push(const Ref<Object>& part, Vec3 force) {
    // An empty part, or one without a body, gets no push, so callers can pass on what scene::find
    // returns without checking it.
    if (const auto body = part ? part->get<Body3D>() : nullptr) body->addForce(force);
}

/// Only the model with "polySurface1" comes apart.
void tearOffForks() {
    const Ref<Object> front = scene::find("front fork"), rear = scene::find("rear fork");
    if (!scene::find("polySurface1") || !front || !rear) return;
    front->setActive(false);
    rear->setActive(false);
}

}  // namespace

void tireCamSwitch::describe(Schema<tireCamSwitch>& schema) {
    schema.field("boosterEnable", &boosterEnable)
        .field("bombblasted", &bombblasted)
        .field("objex", &objex)
        .field("savedPoint", &savedPoint)
        .field("bikeposNew", &bikeposNew)
        .field("obj", &tireCamSwitch::obj)
        .field("boostValue", &tireCamSwitch::boostValue)
        .operation("delayToBooster", &tireCamSwitch::delayToBooster)
        .operation("bombblasted_a", &tireCamSwitch::bombblasted_a);
}

void tireCamSwitch::onStart() {
    obj = scene::find("body");
    // A push that the last ride left running would throw this bike off its start.
    boosterEnable = false;
    bombblasted = false;
}

void tireCamSwitch::onTriggerEnter3D(const Contact& contact) {
    const Object& trigger = contact.other;
    if (trigger.name == "Booster") {
        boosterEnable = true;
        log::debug("boosterEnable{}", log::flag(boosterEnable));
        boostValue = trigger.euler().z;
    } else if (trigger.name == "Dynamite") {
        blowUp(trigger.position());
    } else if (trigger.name == "savePoint") {
        savedPoint = true;
        bikeposNew = trigger.position();
    }
}

void tireCamSwitch::blowUp(Vec3 where) {
    // While this is set, triggercheck takes no notice of a "Finish" zone.
    Motorcycle_Controller::crash = true;
    bombblasted = true;
    log::debug("{}:: BombTag", object().parent()->tag);
    if (objex) {
        // The effect is moved before it plays, so that it bursts at the dynamite and not where it
        // was last left.
        objex->setPosition(where);
        objex->get<ParticleSystem>()->play();
    }
    tearOffForks();
}

// Both pushes go with the physics steps, not the frames: forces added in a paused frame would pile up
// until the game goes on.
void tireCamSwitch::onPhysicsStep() {
    if (boosterEnable) {
        // With steps 0.02 s apart, the first wait ends the push after 1 s, but the waits begun in
        // later steps run out one by one over the next second. A booster entered 0.5 s into that
        // second loses its flag as soon as the next of them ends.
        run(delayToBooster());
        log::debug("{} valuee", boostValue);
        push(obj, {1500, 0, 0});
    }
    // This does not exclude the booster: with both flags up the frame gets both forces in one
    // step, together {1300, 400, 0}.
    if (bombblasted) {
        run(bombblasted_a());
        push(obj, {-200, 400, 0});
        push(scene::find("front wheel"), {-30, 50, 0});
        push(scene::find("rear wheel"), {-10, 10, 0});
    }
}

Routine tireCamSwitch::delayToBooster() {
    co_await seconds(pushSeconds);
    boosterEnable = false;
}

Routine tireCamSwitch::bombblasted_a() {
    co_await seconds(pushSeconds);
    bombblasted = false;
}

}  // namespace ridgerun

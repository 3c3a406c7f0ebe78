/*
 * Three separate props: one pushes the last body to have touched it upwards, one spawns effects at
 * its children some time after a touch, and one returns its object to its starting pose on a named
 * trigger. The delays run as routines. For the pad, the routine only raises and lowers a flag, and
 * the physics steps in between add the force.
 */
#include "legacy/gameplay3d/traps/Props.h"

#include "legacy/gameplay3d/OlderLevel.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Body3D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Bikejump> bikejumpRegistration{"Bikejump"};
const Registration<Particlecreator> particlecreatorRegistration{"Particlecreator"};
const Registration<Resetpos> resetposRegistration{"Resetpos"};

void lift(const Object& object, float force) {
    // An object without a body is passed over, so anything may touch the pad.
    if (const auto body = object.get<Body3D>()) body->addForce(yAxis * force);
}

}  // namespace

void Bikejump::describe(Schema<Bikejump>& schema) {
    schema.field("isjump", &Bikejump::isjump)
        .field("obj", &Bikejump::obj)
        .operation("waitforforce", &Bikejump::waitforforce);
}

void Bikejump::onCollisionEnter3D(const Contact& contact) {
    log::debug("force");
    obj = contact.other;
    run(waitforforce());
}

Routine Bikejump::waitforforce() {
    // Each touch starts its own wait, and whichever ends first lowers the flag: touches at 0 s and
    // 2 s give lift until 3 s, not until 5 s.
    isjump = true;
    co_await seconds(3);
    isjump = false;
}

// With the steps rather than the frames, so that a pause piles up no lift.
void Bikejump::onPhysicsStep() {
    if (isjump && obj) lift(*obj, 2000);
}

void Bikejump::onUpdate() {
    // The key lifts the pad itself, not the body that touched it, and does nothing if the pad has
    // no body.
    if (input::keyPressed(Key::RightControl)) lift(object(), 10000);
}

void Particlecreator::describe(Schema<Particlecreator>& schema) {
    schema.field("effect", &Particlecreator::effect)
        .field("Timet", &Particlecreator::Timet)
        .field("Destroytime", &Particlecreator::Destroytime)
        .operation("waitforblast", &Particlecreator::waitforblast);
}

Routine Particlecreator::waitforblast() {
    co_await seconds(Timet);
    olderLevel::spawnAtChildren(effect, object(), Destroytime);
}

void Resetpos::describe(Schema<Resetpos>& schema) {
    schema.field("Startpos", &Resetpos::Startpos).field("Startrot", &Resetpos::Startrot);
}

void Resetpos::onStart() {
    Startpos = object().position();
    Startrot = object().rotation();
}

void Resetpos::onTriggerEnter3D(const Contact& contact) {
    if (contact.other.name != "Reset") return;
    object().setPosition(Startpos);
    object().setRotation(Startrot);
}

}  // namespace ridgerun

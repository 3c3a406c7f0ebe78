/*
 * Blows up a group of pieces one second after the front wheel enters the trigger or the space bar
 * is pressed. Both run the same routine, which spawns an effect at the children of blastobj, then
 * gives each child a working body and collider and throws it.
 */
#include "legacy/gameplay3d/traps/enablerigids.h"

#include "legacy/gameplay3d/OlderLevel.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<enablerigids> registration{"enablerigids"};

}  // namespace

void enablerigids::describe(Schema<enablerigids>& schema) {
    schema.field("blastobj", &enablerigids::blastobj)
        .field("blasteffect", &enablerigids::blasteffect)
        .operation("waitforblast", &enablerigids::waitforblast);
}

void enablerigids::onUpdate() {
    if (input::keyPressed(Key::Space)) run(waitforblast());
}

void enablerigids::onTriggerEnter3D(const Contact& contact) {
    if (contact.other.tag == "Frontwheel") run(waitforblast());
}

Routine enablerigids::waitforblast() {
    co_await seconds(1);
    olderLevel::spawnAtChildren(blasteffect, *blastobj, 1);
    for (const Ref<Object>& piece : blastobj->children()) {
        // A piece that already has a body keeps it, along with whatever else was set on it; only
        // the mass is overwritten.
        Body3D& body = piece->getOrAdd<Body3D>();
        body.mass = 0.1f;
        body.setEnabled(true);
        // Each piece must bring its own collider, since none is added here as the body is.
        piece->get<Collider3D>()->setEnabled(true);
        body.addExplosionForce(50, {0, 0, -1}, 1000, 10000);
    }
}

}  // namespace ridgerun

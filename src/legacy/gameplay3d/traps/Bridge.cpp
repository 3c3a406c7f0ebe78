/*
 * Drops a section of bridge shortly after the rear wheel leaves it, and later restores its pose.
 * onStart records that pose and the place of the blast, on which the later steps rely. Leaving
 * starts the routine that times the fall and sets the blast off without waiting for it.
 */
#include "legacy/gameplay3d/traps/Bridge.h"

#include "platform/physics3d/Body3D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Bridge> registration{"Bridge"};

constexpr float secondsDown = 6.3f;

}  // namespace

void Bridge::describe(Schema<Bridge>& schema) {
    schema.field("effect", &Bridge::effect)
        .field("Blast", &Bridge::Blast)
        .field("startpos", &Bridge::startpos)
        .field("effectpos", &Bridge::effectpos)
        .field("startrot", &Bridge::startrot)
        .operation("waitforblast", &Bridge::waitforblast);
}

void Bridge::onStart() {
    startpos = object().position();
    startrot = object().rotation();
    effectpos = effect->position();
    // The marker serves only for its position, so it is hidden once that has been read.
    effect->setActive(false);
}

void Bridge::onCollisionExit3D(const Contact& contact) {
    if (contact.other.tag != "Rearwheel") return;
    run(waitforblast());
    scene::destroyAfter(1.25f, scene::instantiate(Blast, {effectpos, noRotation}));
}

Routine Bridge::waitforblast() {
    co_await seconds(0.1f);
    setFalling(true);
    co_await seconds(secondsDown);
    // The body turns kinematic before the pose is restored, so that gravity and leftover speed do
    // not carry the section off again. That is 0.1 + 6.3 = 6.4 s after the wheel left.
    setFalling(false);
    object().setPosition(startpos);
    object().setRotation(startrot);
}

void Bridge::setFalling(bool falling) {
    Body3D& body = *object().get<Body3D>();
    body.useGravity = falling;
    body.setKinematic(!falling);
}

}  // namespace ridgerun

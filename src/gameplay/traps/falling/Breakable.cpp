/*
 * Tests chain links on the physics step and parts a link from its neighbour when it is bent or
 * pulled beyond its limits. Enabling a link clears its state and starts a settling time; after
 * that testStrain measures, snap cuts the joint and showBreak plays the effect. Links under one
 * parent can share a limit on breaks, and all links share one audio source.
 */
#include "gameplay/traps/falling/Breakable.h"

#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Joint2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<Breakable> registration{"Breakable"};

/// A new chain has this long to sag before it is tested.
constexpr float settlingSeconds = 1;
constexpr float effectSeconds = 1;

}  // namespace

void Breakable::describe(Schema<Breakable>& schema) {
    schema.field("breakAngle", &Breakable::breakAngle)
        .field("breakDistance", &Breakable::breakDistance)
        .field("limitBreakCount", &Breakable::limitBreakCount)
        .field("maxBreakCount", &Breakable::maxBreakCount)
        .field("chainBreakSound", &Breakable::chainBreakSound)
        .field("breakFX", &Breakable::breakFX)
        .field("broken", &Breakable::broken)
        .field("breakCount", &Breakable::breakCount)
        .field("audioSrc", &audioSrc)
        .field("joint", &Breakable::joint)
        .field("connectedObject", &Breakable::connectedObject)
        .field("connectedJoint", &Breakable::connectedJoint)
        .field("jointGot", &Breakable::jointGot)
        .field("time", &Breakable::time);
}

void Breakable::onCreate() {
    // The first link to get here makes the player; later ones find the shared reference filled.
    if (audioSrc) return;
    Object& player = scene::create("Break Sound Player");
    if (const auto camera = Camera::main()) player.setPosition(camera->object().position());
    audioSrc = player.add<AudioSource>();
}

void Breakable::onEnable() {
    broken = false;
    jointGot = false;
    breakCount = 0;
    if (!joint) joint = object().get<HingeJoint2D>();
    // Without a limit `breakCount` stays at 0, so a maximum of 1 is not reached and `broken` alone
    // stops the link.
    if (!limitBreakCount) maxBreakCount = 1;
    time = frame::time();
}

void Breakable::onPhysicsStep() {
    if (frame::time() <= time + settlingSeconds || breakCount >= maxBreakCount || broken) return;
    if (joint && joint->connectedBody) testStrain();
    // Also catches a joint that something else removed or switched off, though switching off
    // counts only once the neighbour has been looked up.
    if (!joint || (jointGot && !joint->isEnabled())) broken = true;
}

void Breakable::testStrain() {
    if (!jointGot) {
        connectedObject = joint->connectedBody->object();
        connectedJoint = connectedObject->get<HingeJoint2D>();
        jointGot = true;
    }
    // A neighbour without a hinge can be pulled away from but not bent against.
    const bool isBent = connectedJoint && angleBetween(object().up(), connectedObject->up()) > breakAngle;
    const bool isPulled = glm::distance(object().position(), connectedObject->position()) > breakDistance;
    // A link both bent and pulled parts once, and so counts once: the count is of the places where the chain
    // has parted, and counting that link twice would hold a chain to fewer places than `maxBreakCount`.
    if (isBent || isPulled) snap();
}

void Breakable::snap() {
    if (limitBreakCount) {
        for (const auto& sibling : object().parent()->children()) {
            // The siblings include this link, so links enabled together carry the same total: with
            // a maximum of 3, the third break brings them all to 3 and onPhysicsStep stops
            // testing.
            if (const auto link = sibling->get<Breakable>()) ++link->breakCount;
        }
    }
    joint->setEnabled(false);
    if (const auto collider = object().get<Collider2D>()) collider->setTrigger(true);
    if (const auto renderer = object().get<Renderer>()) renderer->setEnabled(false);
    showBreak();
    broken = true;
}

void Breakable::showBreak() {
    if (breakFX) {
        scene::destroyAfter(effectSeconds, scene::instantiate(breakFX, {object().position(), noRotation}));
    }
    AudioSource& player = *audioSrc;
    // While the sound of one break is playing, further breaks stay silent instead of cutting it
    // off.
    if (player.isPlaying() || SoundManager::ismutesound) return;
    player.setEnabled(true);
    player.clip = chainBreakSound;
    player.play();
}

}  // namespace ridgerun

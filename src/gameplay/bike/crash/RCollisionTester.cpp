/*
 * Turns 2D contacts of the rider into the end of the ride. A hit crashes the bike, moves the
 * camera to the head and slows time; one timer then restores the speed, and a second releases the
 * camera through the bike's holded state. Water crashes it too, but brings a splash in place of
 * the slow motion. Both paths go on only if crash() returns true.
 */
#include "gameplay/bike/crash/RCollisionTester.h"

#include "editor/pieces/CollisionConverter.h"
#include "gameplay/bike/RBike.h"
#include "gameplay/camera/SmoothFollowCs.h"
#include "menus/Menu_Kovrin.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<RCollisionTester> registration{"RCollisionTester"};

constexpr float slowTimeScale = 0.3f;
constexpr float slowSeconds = 0.2f;
constexpr float cameraSeconds = 2;
constexpr float splashSeconds = 3;

/// Makes the editor piece that a collider belongs to solid for the ragdoll.
void makeSolid(const Object& collider) {
    // The converter is looked for two levels above the collider; if a level is absent, the piece
    // stays as it is.
    const Ref<Object> part = collider.parent();
    const Ref<Object> piece = part ? part->parent() : nullptr;
    if (const auto converter = piece ? piece->get<CollisionConverter>() : nullptr)
        converter->ConvertCollisionTo3D();
}

}  // namespace

bool involvesOpponent(const Contact& contact) {
    return contact.own.tag == TrialBike::opponentTag || contact.other.tag == TrialBike::opponentTag;
}

void RCollisionTester::describe(Schema<RCollisionTester>& schema) {
    schema.field("collided", &RCollisionTester::collided)
        .field("splash", &RCollisionTester::splash)
        .operation("makefast", &RCollisionTester::makefast)
        .operation("camoff", &RCollisionTester::camoff);
}

void RCollisionTester::onCollisionEnter2D(const Contact& contact) {
    if (collided || involvesOpponent(contact) || !RBike::obj) return;
    // The crash is tried first, so in multiplayer the bike still crashes but gets no slow motion
    // and no change of camera target.
    if (!RBike::obj->crash() || Menu_Kovrin::IsMultiPlayer) return;

    makeSolid(contact.other);
    if (SmoothFollowCs::mee) SmoothFollowCs::mee->player = SmoothFollowCs::mee->playerhead;
    // A time scale of 0 is a pause, and setting 0.3 would end it.
    isSlowingTime = frame::timeScale() > 0;
    if (isSlowingTime) frame::setTimeScale(slowTimeScale);
    // Scheduled even if time was not slowed, because makefast also starts the wait for camoff.
    after(slowSeconds, &RCollisionTester::makefast);
}

void RCollisionTester::onTriggerEnter2D(const Contact& contact) {
    const Object& zone = contact.other;
    if (involvesOpponent(contact) || zone.name == "OpponentBike" || zone.layer == opponentLayer) return;
    if (!RBike::obj || !strings::contains(zone.name, "waterTrigger")) return;
    if (RBike::obj->crash() && splash)
        scene::destroyAfter(splashSeconds, scene::instantiate(splash, {.position = object().position()}));
}

void RCollisionTester::onPhysicsStep() {
    // A crashed bike's 2D body is kinematic, and so has no contacts to report this.
    if (!RBike::obj || RBike::obj->holded != RBike::crashed) return;
    for (const Ref<Object>& trigger : object().get<Collider2D>()->overlappedTriggers()) makeSolid(*trigger);
}

void RCollisionTester::makefast() {
    log::debug("normal");
    endSlowMotion();
    after(cameraSeconds, &RCollisionTester::camoff);
}

// Called from makefast and again from onDestroy, so that the slow time scale does not outlast this
// object. The flag is cleared by the first call, which makes the second harmless.
void RCollisionTester::endSlowMotion() {
    // A pause that began meanwhile stays.
    if (std::exchange(isSlowingTime, false) && frame::timeScale() > 0) frame::setTimeScale(1);
}

void RCollisionTester::camoff() {
    if (RBike::obj) RBike::obj->holded = RBike::cameraReleased;
}

}  // namespace ridgerun

/*
 * Two switches for the bike's contact with a lift, both acting on the parent of their own object.
 * The first touch enables the parent's mover; each parting starts a wait, after which the parent
 * is put back where it stood at the start.
 */
#include "legacy/gameplay3d/traps/LiftSwitches.h"

#include "legacy/gameplay3d/OlderLevel.h"
#include "legacy/gameplay3d/traps/Loopmove.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<enabellift> enabelliftRegistration{"enabellift"};
const Registration<Disablelift> disableliftRegistration{"Disablelift"};

}  // namespace

void enabellift::describe(Schema<enabellift>& schema) { schema.field("isactivate", &enabellift::isactivate); }

void enabellift::onCollisionEnter3D(const Contact& contact) {
    // The layer is tested first, so a touch by anything else does not use up the single start.
    if (contact.other.layer != olderLevel::bikeLayer || std::exchange(isactivate, true)) return;
    object().parent()->get<Loopmove>()->setEnabled(true);
}

void Disablelift::describe(Schema<Disablelift>& schema) {
    schema.field("startpos", &Disablelift::startpos).operation("waitforreset", &Disablelift::waitforreset);
}

void Disablelift::onCollisionExit3D(const Contact& contact) {
    // A new touch does not cancel a wait: partings at 0 s and 4 s put the lift back at 10 s and
    // again at 14 s.
    if (contact.other.layer == olderLevel::bikeLayer) run(waitforreset());
}

Routine Disablelift::waitforreset() {
    co_await seconds(10);
    object().parent()->setPosition(startpos);
}

}  // namespace ridgerun

/*
 * Tweens pieces of track to a set angle about one axis when an object tagged "Rearwheel" touches,
 * and restores their rotation some time after it leaves. The base class holds the whole sequence
 * and asks pieces() at each stage which objects to act on, so a subclass decides only that list.
 */
#include "legacy/gameplay3d/traps/TurningTracks.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<Rotatethistrack> rotatethistrackRegistration{"Rotatethistrack"};
const Registration<Rotatetrack> rotatetrackRegistration{"Rotatetrack"};

}  // namespace

void TurningTrack::describe(Schema<TurningTrack>& schema) {
    schema.field("axisname", &TurningTrack::axisname)
        .field("rotationvalue", &TurningTrack::rotationvalue)
        .field("tweentime", &TurningTrack::tweentime)
        .field("startrot", &TurningTrack::startrot)
        .operation("waitforreset", &TurningTrack::waitforreset);
}

void Rotatetrack::describe(Schema<Rotatetrack>& schema) {
    schema.inherit<TurningTrack>().field("parent", &Rotatetrack::parent);
}

void TurningTrack::onStart() {
    // Pieces that start with different rotations all take on the last one's at the reset, so they
    // need a common one to return to their places.
    for (const Ref<Object>& piece : pieces()) startrot = piece->rotation();
}

void TurningTrack::onCollisionEnter3D(const Contact& contact) {
    if (contact.other.tag != "Rearwheel") return;
    for (const Ref<Object>& piece : pieces()) {
        tween::rotateTo(piece, tween::along(axisname, rotationvalue),
                        {.time = tweentime, .ease = Ease::easeInOutQuad});
    }
}

void TurningTrack::onCollisionExit3D(const Contact& contact) {
    // Coming back does not stop the wait: if the wheel leaves at 0 s and returns at 8 s, the track
    // is reset at 10 s with the wheel on it.
    if (contact.other.tag == "Rearwheel") run(waitforreset());
}

Routine TurningTrack::waitforreset() {
    co_await seconds(10);
    for (const Ref<Object>& piece : pieces()) piece->setRotation(startrot);
}

}  // namespace ridgerun

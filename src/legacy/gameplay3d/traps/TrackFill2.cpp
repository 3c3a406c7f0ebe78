/*
 * On any contact, tweens one object along a single axis to the coordinate that a reference object
 * has on that axis at that moment.
 */
#include "legacy/gameplay3d/traps/TrackFill2.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<TrackFill2> registration{"TrackFill2"};

}  // namespace

void TrackFill2::describe(Schema<TrackFill2>& schema) {
    schema.field("axisToMove", &TrackFill2::axisToMove)
        .field("objectToMove", &TrackFill2::objectToMove)
        .field("refObject", &TrackFill2::refObject)
        .field("timeTravel", &TrackFill2::timeTravel);
}

void TrackFill2::onCollisionEnter3D(const Contact&) {
    if (axisToMove != "x" && axisToMove != "y" && axisToMove != "z") return;
    // The letter's distance from 'x' is the index into the position: "y" gives 'y' - 'x' = 1. The
    // check above keeps it within 0 to 2.
    const float goal = refObject->position()[axisToMove[0] - 'x'];
    tween::moveTo(objectToMove, tween::along(axisToMove, goal), {.time = timeTravel});
}

}  // namespace ridgerun

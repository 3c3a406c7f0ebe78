/*
 * Slides pieces of track along one world axis until they are level with their markers. Both
 * components hand their pieces to `slideLevel`, which reads the marker's position at the moment of
 * the touch and starts a tween. Neither remembers that it has fired, so a further touch starts the
 * slide again.
 */
#include "gameplay/traps/moving/GapClosers.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<TrackFill> single{"TrackFill"};
const Registration<TrackFill3> row{"TrackFill3"};

constexpr float secondsBetweenPieces = 0.2f;

void slideLevel(Object& piece, const Object& marker, std::string_view axis, const tween::Options& options) {
    // The letter doubles as an index: 'y' - 'x' is 1, so "y" reads `position()[1]`. This check
    // keeps the index within 0 to 2 and stops an empty string from being indexed.
    if (axis != "x" && axis != "y" && axis != "z") return;
    tween::moveTo(piece, tween::along(axis, marker.position()[axis[0] - 'x']), options);
}

}  // namespace

void TrackFill::describe(Schema<TrackFill>& schema) {
    schema.field("axisToMove", &TrackFill::axisToMove)
        .field("objectToMove", &TrackFill::objectToMove)
        .field("refObject", &TrackFill::refObject)
        .field("timeTravel", &TrackFill::timeTravel);
}

void TrackFill::onCollisionEnter2D(const Contact&) {
    if (axisToMove == "z") objectToMove->name = "aad";
    slide();
}

void TrackFill::slide() {
    slideLevel(*objectToMove, *refObject, axisToMove, {.time = timeTravel, .ease = Ease::spring});
}

void TrackFill3::describe(Schema<TrackFill3>& schema) {
    schema.field("axisToMove", &TrackFill3::axisToMove)
        .field("objectToMove", &TrackFill3::objectToMove)
        .field("refObject", &TrackFill3::refObject)
        .field("timeTravel", &TrackFill3::timeTravel);
}

void TrackFill3::onTriggerEnter2D(const Contact&) {
    for (std::size_t i = 0; i < objectToMove.size(); ++i) {
        // Piece i waits i * 0.2 s, so the third starts 0.4 s after the touch. Each piece needs a
        // marker of the same index: `at` throws if the list is shorter.
        slideLevel(*objectToMove[i], *refObject.at(i), axisToMove,
                   {.time = timeTravel, .delay = static_cast<float>(i) * secondsBetweenPieces});
    }
}

}  // namespace ridgerun

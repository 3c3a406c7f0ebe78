/*
 * Moves an object along a list of points, with a single index to record how far it has come.
 * `travel` first settles whether the current point is reached and only then takes its stride, so
 * turning to the next point costs no extra call.
 */
#include "legacy/gameplay3d/WaypointMover.h"

#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

/// A position read back through a parent is not quite the one that was set.
constexpr float rounding = 1e-3f;

}  // namespace

void WaypointMover::describe(Schema<WaypointMover>& schema) {
    schema.field("waypoints", &WaypointMover::waypoints)
        .field("waypointRadius", &WaypointMover::waypointRadius)
        .field("loop", &WaypointMover::loop)
        .field("speed", &WaypointMover::speed)
        .field("targetwaypoint", &WaypointMover::targetwaypoint);
}

void WaypointMover::travel(float speedFactor) {
    const Vec3 here = object().position();
    if (glm::distance(here, target()) <= waypointRadius + rounding) {
        targetwaypoint = (targetwaypoint + 1) % static_cast<int>(waypoints.size());
        // The index wraps to 0 only after the last waypoint. The stride below is still taken in
        // this call.
        if (targetwaypoint == 0 && !loop) setEnabled(false);
    }
    const Vec3 way = target() - here;
    const float stride = speed * speedFactor * frame::delta();
    // With speed 2, factor 1 and a delta of 0.02 the stride is 0.04. A waypoint no farther off
    // than that is landed on exactly, not overshot.
    object().setPosition(glm::length(way) <= stride ? target() : here + directionOf(way) * stride);
}

bool WaypointMover::isOn(const Object& waypoint) const {
    return glm::distance(object().position(), waypoint.position()) <= rounding;
}

}  // namespace ridgerun

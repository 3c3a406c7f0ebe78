#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Carries its object from waypoint to waypoint at a steady speed.
class WaypointMover : public Behaviour {
public:
    static void describe(Schema<WaypointMover>& schema);

protected:
    /// One frame's travel. Past the last waypoint it heads for the first, and switches itself off unless it
    /// loops.
    void travel(float speedFactor = 1);
    bool isOn(const Object& waypoint) const;

    std::vector<Ref<Object>> waypoints;
    int targetwaypoint = 0;

private:
    Vec3 target() const { return waypoints.at(static_cast<std::size_t>(targetwaypoint))->position(); }

    float waypointRadius = 1;  ///< A waypoint is reached from this far.
    bool loop = false;
    float speed = 2;
};

}  // namespace ridgerun

#pragma once

#include "legacy/gameplay3d/WaypointMover.h"

namespace ridgerun {

/// Moves a lift, or a camera, along its waypoints while it is enabled.
class Loopmove final : public WaypointMover {
public:
    static void describe(Schema<Loopmove>& schema);

    static inline PerLaunch<bool> isend;  ///< One of them has passed its second waypoint.

private:
    void onStart() override;
    void onUpdate() override;
    void onCollisionStay3D(const Contact& contact) override;
    void onCollisionExit3D(const Contact& contact) override;
};

}  // namespace ridgerun

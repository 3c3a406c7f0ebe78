#pragma once

#include "legacy/gameplay3d/WaypointMover.h"

namespace ridgerun {

/// The flight over an older level before the ride, on the camera tagged "Cam2". It ends by itself only on
/// landing exactly on its first waypoint, which takes `loop` and a `waypointRadius` of 0.
class Introcam final : public WaypointMover {
public:
    static void describe(Schema<Introcam>& schema);

    static inline PerLaunch<bool> isskiped;  ///< The intro is to be skipped, or was.
    static inline PerLaunch<bool> nowstart;  ///< The ride has begun.

    void clickcontrol(Vec2 pos);

private:
    void onStart() override;
    void onUpdate() override;
    /// Despite its name, it switches the main camera off.
    void Createplayer();
};

}  // namespace ridgerun

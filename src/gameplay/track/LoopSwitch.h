#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The points of a loop, at its centre. The way in crosses the way out, so the two lowest parts of the ring
/// are gates: the one that the rider must pass is drawn back behind the track and stops nothing.
class LoopSwitch final : public Behaviour {
public:
    static void describe(Schema<LoopSwitch>& schema);

private:
    void onStart() override;
    void onUpdate() override;
    void setGate(Object& gate, bool closed, float stride) const;

    Ref<Object> wayUp;    ///< The gate on the right.
    Ref<Object> wayDown;  ///< The gate on the left.
    Ref<Object> rider;    ///< Left empty, it is the player's 2D bike.
    float radius = 6;
    float travel = 3;  ///< How far back an open gate stands.

    bool isPastTheTop = false;
};

}  // namespace ridgerun

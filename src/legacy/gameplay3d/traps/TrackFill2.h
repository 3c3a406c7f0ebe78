#pragma once

#include <string>
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A plate that, at any touch, slides a missing piece of track into line with `refObject`.
class TrackFill2 final : public Behaviour {
public:
    static void describe(Schema<TrackFill2>& schema);

private:
    void onCollisionEnter3D(const Contact& contact) override;

    std::string axisToMove;  ///< "x", "y" or "z"; with anything else nothing moves.
    Ref<Object> objectToMove;
    Ref<Object> refObject;
    float timeTravel = 1;
};

}  // namespace ridgerun

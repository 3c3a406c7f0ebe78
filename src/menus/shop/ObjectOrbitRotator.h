#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Camera;

/// A drag that begins on the showroom's bike turns the view, which spins on and slows down afterwards.
class ObjectOrbitRotator final : public Behaviour {
public:
    static void describe(Schema<ObjectOrbitRotator>& schema);

private:
    void onUpdate() override;
    bool pointsAtBike() const;

    Ref<Object> CamPoint;  ///< What is turned.
    Ref<Camera> Cam;
    bool canRotate = false;
    float offsetx = 0;  ///< Degrees a frame.
    float initx = 0;
};

}  // namespace ridgerun

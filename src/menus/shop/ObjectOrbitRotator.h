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
    bool isDown = false;
    float initx = 0, inity = 0;      ///< Where the pointer was,
    float xdiff = 0, ydiff = 0;      ///< and how far it has moved in this frame.
    float offsetx = 0, offsety = 0;  ///< Degrees a frame. Only the first turns the view.
};

}  // namespace ridgerun

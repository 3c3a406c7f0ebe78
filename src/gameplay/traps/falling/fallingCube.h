#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A block that gives way soon after a wheel touches it: its parent falls as a 3D body.
class fallingCube final : public Behaviour {
public:
    static void describe(Schema<fallingCube>& schema);

private:
    void onCollisionEnter2D(const Contact& contact) override;
    Routine delaytoFall();

    Vec3 forceVals{};  ///< The push; its y is drawn by chance instead.
    float secsToWait = 0.4f;
    float randomForce = 0;  ///< The last that was drawn.
};

}  // namespace ridgerun

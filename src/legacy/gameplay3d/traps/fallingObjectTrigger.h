#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A plate that brings the children of `objtoFall` down a moment after a wheel touches it.
class fallingObjectTrigger final : public Behaviour {
public:
    static void describe(Schema<fallingObjectTrigger>& schema);

private:
    void onCollisionEnter3D(const Contact& contact) override;
    Routine delaytoFall();
    void fun();

    Ref<Object> objtoFall;
    Vec3 forceVals{};       ///< The shove that each gets; chance decides its y.
    float randomForce = 0;  ///< The y of the last shove.
};

}  // namespace ridgerun

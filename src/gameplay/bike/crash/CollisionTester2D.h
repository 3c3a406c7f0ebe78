#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// On a wheel: notes that it has touched something.
class CollisionTester2D final : public Behaviour {
public:
    static inline PerLaunch<bool> front_collided;  ///< Since the last update.
    static inline PerLaunch<bool> rear_collided;   ///< At any time in the launch.

    static void describe(Schema<CollisionTester2D>& schema);

private:
    void onCollisionStay2D(const Contact& contact) override;
    void onUpdate() override { front_collided = false; }
};

}  // namespace ridgerun

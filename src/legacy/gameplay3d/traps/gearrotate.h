#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Turns for ever about the chosen axes.
class gearrotate final : public Behaviour {
public:
    static void describe(Schema<gearrotate>& schema);

private:
    void onUpdate() override;
    void onCollisionExit3D(const Contact& contact) override;

    bool dirX = false;
    bool dirY = false;
    bool dirZ = false;
    float speed = 0;  ///< Degrees per frame, whatever the time scale.
};

}  // namespace ridgerun

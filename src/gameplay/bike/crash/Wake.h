#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// On a splash: sounds it, and keeps it along the water with the player's bike, which skims on for a good
/// way and takes the camera with it.
class Wake final : public Behaviour {
private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace ridgerun

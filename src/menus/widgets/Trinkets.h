#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A collider that starts the game scene when it is pressed.
class OnMouseDownTest final : public Behaviour {
    void onPointerDown() override;
};

/// Loops two pieces of road along z, a unit a frame. Their parent must stand at the origin.
class menuCartRide final : public Behaviour {
public:
    static void describe(Schema<menuCartRide>& schema);

private:
    void onUpdate() override;

    Ref<Object> mainRoad1, mainRoad2;
};

/// Marks a level button. It has no effect.
class CheckForActiveLvl_KN final : public Behaviour {
public:
    static void describe(Schema<CheckForActiveLvl_KN>& schema);
};

}  // namespace ridgerun

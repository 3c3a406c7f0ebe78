#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The trigger on the older bike for boosters, bombs and save points.
class tireCamSwitch final : public Behaviour {
public:
    static void describe(Schema<tireCamSwitch>& schema);

    static inline PerLaunch<bool> boosterEnable;
    static inline PerLaunch<bool> bombblasted;
    static inline Ref<Object> objex;  ///< The blast's effect.
    static inline PerLaunch<bool> savedPoint;
    static inline PerLaunch<Vec3> bikeposNew;  ///< The last save point passed.
};

}  // namespace ridgerun

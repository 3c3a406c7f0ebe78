#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The main menu page.
class Menu_Kovrin final : public Behaviour {
public:
    static void describe(Schema<Menu_Kovrin>& schema);

    static inline PerLaunch<bool> IsMultiPlayer;  ///< The run is a race in world 3, 4 or 5.
    static inline PerLaunch<bool> goingtoFail;    ///< The camera closes in on a crashed rider.
};

}  // namespace ridgerun

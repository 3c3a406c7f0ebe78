#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The root of the menu scene.
class AllMenuController_Kovrin final : public Behaviour {
public:
    static void describe(Schema<AllMenuController_Kovrin>& schema);

    static inline PerLaunch<int>
        startwithPage;  ///< Where the next visit opens: 0 main menu, 1 level selection, 2 user levels.
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The level page.
class LevelSelection_Kovrin final : public Behaviour {
public:
    static void describe(Schema<LevelSelection_Kovrin>& schema);

    static inline PerLaunch<int> SelectedLevel;      ///< Counted from 1; 0 until one is chosen.
    static inline PerLaunch<int> M_currentLevel{1};  ///< The level that the pager shows.
};

}  // namespace ridgerun

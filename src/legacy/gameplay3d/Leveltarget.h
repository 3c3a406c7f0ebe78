#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The controller of an older level.
class Leveltarget final : public Behaviour {
public:
    static void describe(Schema<Leveltarget>& schema);
    static void ResetTimer();

    static inline Ref<Object> Levelfailobj;
    static inline PerLaunch<bool> isreset;  ///< Restart the level from its start.
    static inline PerLaunch<bool> ispaused;
    static inline PerLaunch<int> Scoretoassign;
    static inline PerLaunch<int> Timetoassign;  ///< The target time in seconds.
    static inline PerLaunch<bool> isboost;      ///< The boost hint is due.
    static inline PerLaunch<int> count;         ///< Which control hint shows.
    static inline PerLaunch<bool> skipIt;       ///< The next intro is skipped.
    static inline PerLaunch<float> startTime;   ///< The game time at which the clock started.
    static inline PerLaunch<float> restSeconds;
    static inline PerLaunch<int> roundedRestSeconds;
};

}  // namespace ridgerun

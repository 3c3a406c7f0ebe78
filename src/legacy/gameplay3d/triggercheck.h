#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The older bike's checkpoint trigger.
class triggercheck final : public Behaviour {
public:
    static void describe(Schema<triggercheck>& schema);

    static inline PerLaunch<Vec3> savepos;  ///< The last checkpoint; zero stands for none.
    static inline PerLaunch<bool> istriggered;
    static inline PerLaunch<bool> islongview;
    static inline PerLaunch<bool> isground;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The trigger on the older rider's body.
class BodyTriggerCs final : public Behaviour {
public:
    static void describe(Schema<BodyTriggerCs>& schema);

    static inline Ref<BodyTriggerCs> mee;
    static inline PerLaunch<bool>
        EditorlevelComplete;  ///< A test ride reached its end; body contacts are no crashes now.
    static inline PerLaunch<bool> finish;
    static inline PerLaunch<bool> UserCreatedLevelComple;
    static inline PerLaunch<bool> Islevelcompleted;
};

}  // namespace ridgerun

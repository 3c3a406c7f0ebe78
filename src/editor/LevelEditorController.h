#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The run of a test ride in the editor, or of a user level.
class LevelEditorController final : public Behaviour {
public:
    static inline Ref<LevelEditorController> instance;
    static inline Event<> levelFailEvent;
    static inline Event<> levelCompleteEvent;
    static inline PerLaunch<bool> isLevelCompleted;
    static inline PerLaunch<int> TotalScore;
    static inline PerLaunch<Vec3> lcEffectsPos;

    static void NotifyLevelFail();
    static void NotifyLevelComplete(Vec3 position);
};

}  // namespace ridgerun

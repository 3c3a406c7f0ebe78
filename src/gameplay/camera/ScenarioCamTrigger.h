#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Leapfrogs two segments of scenery, each 91 long, so that the main camera always has them around it.
class ScenarioCamTrigger final : public Behaviour {
public:
    static inline Ref<ScenarioCamTrigger> me;

    static void describe(Schema<ScenarioCamTrigger>& schema);

    /// Puts both segments back where they started.
    void ResetScenarios();

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Object> scenario1, scenario2;
    Ref<Object> scenario1Trigger, scenario2Trigger;  ///< A marker on each segment.
    Vec3 scen1StartPos{}, scen2StartPos{};
    float defference1 = 0, defference2 = 0;  ///< How far each marker is ahead of the camera.
};

/// Marks the point of a segment by which it is moved on.
class ScenarioTrigger final : public Component {};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class LevelButtonsCreator_KN;
class LevelSelection_Kovrin;
class SliderControllerNew;

/// Keeps the level page's two pickers on the same level: a moving strip turns the pager, and a resting
/// one glides to the pager's level. The multiplayer worlds have no strip, and get a poster instead.
class StripLink final : public Behaviour {
public:
    static void describe(Schema<StripLink>& schema);

private:
    void onEnable() override;
    void onUpdate() override;

    Ref<LevelSelection_Kovrin> page;
    Ref<LevelButtonsCreator_KN> strip;
    Ref<SliderControllerNew> slider;
    std::vector<Ref<Object>> racePosters;
};

}  // namespace ridgerun

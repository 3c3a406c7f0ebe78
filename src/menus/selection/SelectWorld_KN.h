#pragma once

#include "menus/MenuPage.h"

namespace ridgerun {

class LevelSelection_Kovrin;

/// The world page.
class SelectWorld_KN final : public MenuPage {
public:
    static void describe(Schema<SelectWorld_KN>& schema);
    void OpenLevelSelection(int woldNumber);

    /// 1 and 2 are the campaign, 3 to 5 the multiplayer worlds.
    static inline PerLaunch<int> selectedWorld{1};

private:
    void onEnable() override;

    Ref<LevelSelection_Kovrin> lvlSelection;
};

}  // namespace ridgerun

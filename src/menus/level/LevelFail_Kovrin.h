#pragma once

#include "menus/level/LevelPage.h"

namespace ridgerun {

/// The panel that says a run has failed. In a built-in level it is the face of `Levelfail`.
class LevelFail_Kovrin final : public LevelPage {
public:
    static void describe(Schema<LevelFail_Kovrin>& schema);
    LevelFail_Kovrin() : LevelPage(100) {}

private:
    void onEnable() override;

    Ref<Text> textToShow;
    std::vector<std::string> failText{"Try  again now!", "You Failed!", "Track Crash!", "Bike Busted!"};
};

}  // namespace ridgerun

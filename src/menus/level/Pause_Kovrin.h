#pragma once

#include "menus/level/LevelPage.h"

namespace ridgerun {

/// Stops game time for as long as it is shown. Closing it leaves music and engine off; the continue button
/// starts them again.
class Pause_Kovrin final : public LevelPage {
public:
    static void describe(Schema<Pause_Kovrin>& schema);
    Pause_Kovrin() : LevelPage(100) {}

    void Open() override;
    void goHome();

private:
    void onEnable() override;
};

}  // namespace ridgerun

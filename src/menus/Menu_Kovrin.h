#pragma once

#include "menus/AnimatedPage.h"

namespace ridgerun {

class LevelSelection_Kovrin;
class Settings_Kovrin;

/// The main menu page.
class Menu_Kovrin final : public AnimatedPage {
public:
    static void describe(Schema<Menu_Kovrin>& schema);

    void Open(float delay);
    void Close();
    bool isMenuOpen() const { return object().isActiveInScene(); }

    /// The level page of the world that is selected already.
    void OpenLevelSelection();
    /// Despite its name, the level page of world 1.
    void OpenWorldSelection(bool);
    void OpenSettings();

    void showAchivs();
    void showLBs();
    void watchvideo();

    static inline Ref<Menu_Kovrin> instance;
    static inline PerLaunch<bool> IsMultiPlayer;  ///< The run is a race in world 3, 4 or 5.
    static inline PerLaunch<bool> goingtoFail;    ///< The camera closes in on a crashed rider.

    Ref<Object> menuSet;  ///< The 3D stage with the bike, which the shop uses too.

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    Ref<LevelSelection_Kovrin> lvlSelection;
    Ref<Settings_Kovrin> settingsRef;
    float moveValue = 1000;
};

}  // namespace ridgerun

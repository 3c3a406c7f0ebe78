#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Animator;
class LevelSelection_Kovrin;
class MenuPage;
class Menu_Kovrin;
class SelectMultiPlayerWorld;
class UpgradePage_Kovrin;
class UserLevels_KN;

/// The root of the menu scene: it opens the page that the last scene asked for, and knows the way back
/// from every page.
class AllMenuController_Kovrin final : public Behaviour {
public:
    enum StartPage { mainMenu, levelSelection, userLevels };

    static void describe(Schema<AllMenuController_Kovrin>& schema);

    void CheckBack();
    /// Closes the first open pop-up. True if there was one, or if the level store's wait screen is up.
    bool CheckAllPops();

    /// The `StartPage` at which the next visit opens.
    static inline PerLaunch<int> startwithPage;

private:
    void onStart() override;
    void openRequestedPage();
    Routine cameraStartUp();

    std::vector<Ref<Object>> pagePops;
    Ref<Animator> camAnimator;

    Ref<Menu_Kovrin> menuScriptRef;
    Ref<LevelSelection_Kovrin> lvlScriptRef;
    Ref<UpgradePage_Kovrin> upgradeScriptRef;
    Ref<UserLevels_KN> userLevelsRef;
    Ref<SelectMultiPlayerWorld> multiplayerWorldSelectRef;
    Ref<MenuPage> settingsScriptRef, dailyChallangeRef, selectWorldRef;
    /// Pop-ups; a scene may leave any of them out.
    Ref<MenuPage> rateScriptRef, shareRef, dailyBonusRef, moreRacingRef, loginScriptRef, profileScriptRef;
};

}  // namespace ridgerun

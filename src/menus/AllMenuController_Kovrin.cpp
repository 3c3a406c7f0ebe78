/*
 * Starts the menu scene and routes the back action. On start it clears the static state left by
 * the last ride, then opens the page named in startwithPage: the main page at once, or the level
 * selection or user levels after a short delay. A back press first goes to the pop-ups through
 * CheckAllPops; if none takes it, CheckBack sends the open page to the one before it. The pages do
 * their own opening and closing, so this class only decides which one is told to act.
 */
#include "menus/AllMenuController_Kovrin.h"

#include "editor/MainView.h"
#include "editor/pages/UserLevels_KN.h"
#include "editor/pages/prevCreated.h"
#include "editor/store/LevelParser.h"
#include "gameplay/run/GameController.h"
#include "legacy/gameplay3d/BodyTriggerCs.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/triggercheck.h"
#include "menus/Menu_Kovrin.h"
#include "menus/daily/DailyChallangePage_KN.h"
#include "menus/selection/LevelSelection_Kovrin.h"
#include "menus/selection/SelectMultiPlayerWorld.h"
#include "menus/shop/UpgradePage_Kovrin.h"
#include "platform/render/animation/Animator.h"
#include "platform/scene/Describe.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<AllMenuController_Kovrin> registration{"AllMenuController_Kovrin"};

// Positions in pagePops, so the order of that list in the scene matters. They are read with at(),
// which throws if the list is too short: opening the user levels needs at least seven entries.
constexpr std::size_t mainMenuEntry = 0;
constexpr std::size_t userLevelsEntry = 6;
constexpr float pageDelay = 0.2f;

// These are static members, so they outlive the scene that set them. A new flag that describes a
// single ride belongs here too, or it would carry over into the next one.
void forgetLastRide() {
    MainView::nowinTestMode = false;
    prevCreated::lvledit = false;
    BodyTriggerCs::EditorlevelComplete = false;
    BodyTriggerCs::Islevelcompleted = false;
    Leveltarget::isreset = true;
    triggercheck::savepos = Vec3{};
    GameController::savepoint = GameController::noSavePoint;
    DailyChallangePage_KN::isDailyChalLevelPlaying = false;
}

}  // namespace

void AllMenuController_Kovrin::describe(Schema<AllMenuController_Kovrin>& schema) {
    schema.field("startwithPage", &AllMenuController_Kovrin::startwithPage)
        .field("pagePops", &AllMenuController_Kovrin::pagePops)
        .field("camAnimator", &AllMenuController_Kovrin::camAnimator)
        .field("menuScriptRef", &AllMenuController_Kovrin::menuScriptRef)
        .field("lvlScriptRef", &AllMenuController_Kovrin::lvlScriptRef)
        .field("upgradeScriptRef", &AllMenuController_Kovrin::upgradeScriptRef)
        .field("userLevelsRef", &AllMenuController_Kovrin::userLevelsRef)
        .field("multiplayerWorldSelectRef", &AllMenuController_Kovrin::multiplayerWorldSelectRef)
        .field("settingsScriptRef", &AllMenuController_Kovrin::settingsScriptRef)
        .field("dailyChallangeRef", &AllMenuController_Kovrin::dailyChallangeRef)
        .field("selectWorldRef", &AllMenuController_Kovrin::selectWorldRef)
        .field("rateScriptRef", &AllMenuController_Kovrin::rateScriptRef)
        .field("shareRef", &AllMenuController_Kovrin::shareRef)
        .field("dailyBonusRef", &AllMenuController_Kovrin::dailyBonusRef)
        .field("moreRacingRef", &AllMenuController_Kovrin::moreRacingRef)
        .field("loginScriptRef", &AllMenuController_Kovrin::loginScriptRef)
        .field("profileScriptRef", &AllMenuController_Kovrin::profileScriptRef)
        .operation("CheckBack", &AllMenuController_Kovrin::CheckBack)
        .operation("CheckAllPops", &AllMenuController_Kovrin::CheckAllPops)
        .operation("cameraStartUp", &AllMenuController_Kovrin::cameraStartUp);
    describeIdle(schema, {"runActions"});
    describeIdle<float>(schema, {"Open"});
}

void AllMenuController_Kovrin::onStart() {
    forgetLastRide();
    log::debug("slected level{}", *LevelSelection_Kovrin::SelectedLevel);
    openRequestedPage();
    // Must follow openRequestedPage, which reads the value. A request thus serves one visit, and
    // the next opens the main menu unless startwithPage is set again.
    startwithPage = mainMenu;
    if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::Menu, 1, 0);
}

void AllMenuController_Kovrin::openRequestedPage() {
    Object& mainPage = *pagePops.at(mainMenuEntry);
    mainPage.setActive(true);
    if (startwithPage == levelSelection) {
        menuScriptRef->after(pageDelay, &Menu_Kovrin::OpenLevelSelection);
    } else if (startwithPage == userLevels) {
        pagePops.at(userLevelsEntry)->setActive(true);
        userLevelsRef->after(pageDelay, &UserLevels_KN::Open);
    } else {
        menuScriptRef->Open(0.1f);
        // Returns early because the lines below hide the main page and stop the camera, which
        // suits only the other two pages.
        return run(cameraStartUp());
    }
    mainPage.setActive(false);
    camAnimator->setEnabled(false);
}

/// The camera holds still while the main page comes in.
Routine AllMenuController_Kovrin::cameraStartUp() {
    co_await seconds(0.1f);
    camAnimator->setEnabled(false);
    // Counted from the end of the first wait, so the animator is off from about 0.1 s to 3.1 s
    // after the start.
    co_await seconds(3);
    // A quick player is in the shop by now, and the camera is the shop's.
    if (!upgradeScriptRef->isOpen()) camAnimator->setEnabled(true);
}

// Pop-ups come first because they can lie over an open page. After that at most one page reacts,
// the first open one in this order, and with none open nothing happens.
void AllMenuController_Kovrin::CheckBack() {
    log::debug(" -- CheckBack ");
    if (CheckAllPops()) return;
    log::debug(" --  {}", log::flag(false));

    if (lvlScriptRef->isOpen()) return lvlScriptRef->OpenWorldSelection();
    if (settingsScriptRef->isOpen()) return settingsScriptRef->OpenMenu();
    if (upgradeScriptRef->isOpen()) return upgradeScriptRef->OpenLvlSelection();
    if (dailyChallangeRef->isOpen()) return dailyChallangeRef->OpenMenu();
    if (userLevelsRef->userLevelsPop->isActiveInScene()) return userLevelsRef->OpenWorldSelection();
    if (multiplayerWorldSelectRef->isOpen()) multiplayerWorldSelectRef->OpenWoldSelection();
}

bool AllMenuController_Kovrin::CheckAllPops() {
    for (const auto& pop :
         {rateScriptRef, shareRef, dailyBonusRef, moreRacingRef, loginScriptRef, profileScriptRef}) {
        // A pop-up that the scene leaves out is an empty reference and is skipped.
        if (!pop || !pop->isOpen()) continue;
        pop->Close();
        return true;
    }
    // The world selection is not in the loop because it must lead back to the main menu, not just
    // close. While the store is waiting, true makes CheckBack stop, so the page underneath stays
    // open.
    if (!selectWorldRef->isOpen()) return LevelParser::isWaiting();
    selectWorldRef->OpenMenu();
    return true;
}

}  // namespace ridgerun

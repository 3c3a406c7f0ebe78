/*
 * Offers a randomly drawn level as the daily challenge. Open draws the level, closes the main menu
 * and shows the page; a moment later CheckPosibility shows YesPop or NoPop, depending on
 * DailyChallengeTimer. OpenUpgrade marks the ride as a daily challenge and hands over to the
 * upgrade page.
 */
#include "menus/daily/DailyChallangePage_KN.h"

#include "menus/Menu_Kovrin.h"
#include "menus/daily/DailyChallengeTimer.h"
#include "menus/daily/Daily_New.h"
#include "menus/selection/LevelSelection_Kovrin.h"
#include "menus/selection/SelectWorld_KN.h"
#include "menus/shop/UpgradePage_Kovrin.h"
#include "platform/base/Random.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<DailyChallangePage_KN> registration{"DailyChallangePage_KN"};

constexpr int firstLevel = 5;
constexpr int lastLevel = 9;

}  // namespace

void DailyChallangePage_KN::describe(Schema<DailyChallangePage_KN>& schema) {
    schema.inherit<MenuPage>()
        .field("upgradeScriptRef", &DailyChallangePage_KN::upgradeScriptRef)
        .field("dailyTimerRef", &DailyChallangePage_KN::dailyTimerRef)
        .field("YesPop", &DailyChallangePage_KN::YesPop)
        .field("NoPop", &DailyChallangePage_KN::NoPop)
        .field("dailyChalLevel", &DailyChallangePage_KN::dailyChalLevel)
        .field("isDailyChalLevelPlaying", &DailyChallangePage_KN::isDailyChalLevelPlaying)
        .operation("OpenUpgrade", &DailyChallangePage_KN::OpenUpgrade)
        .operation("CheckPosibility", &DailyChallangePage_KN::CheckPosibility);
}

void DailyChallangePage_KN::Open() {
    // One draw fills both variables, so they agree. Each opening draws again, so closing and
    // reopening the page can change the level.
    LevelSelection_Kovrin::SelectedLevel = dailyChalLevel =
        Random::shared().integer(firstLevel, lastLevel + 1);
    log::debug(" DC SelectedLevel {}", dailyChalLevel);
    menuScriptRef->Close();
    after(0.2f, &DailyChallangePage_KN::CheckPosibility);
    MenuPage::Open();
}

void DailyChallangePage_KN::onEnable() {
    Menu_Kovrin::IsMultiPlayer = false;
    enter(usualDrop, {.time = 1, .delay = 0.5f});
    // The drawn number is a level of world 1, so a world chosen earlier must not stay selected.
    SelectWorld_KN::selectedWorld = 1;
}

/// The next opening must not show the last one's play button before it has checked.
void DailyChallangePage_KN::onDisable() {
    // If the page closes within the 0.2 s delay, the check is still pending and would switch
    // YesPop or NoPop back on after the lines below.
    cancel(&DailyChallangePage_KN::CheckPosibility);
    YesPop->setActive(false);
    NoPop->setActive(false);
}

void DailyChallangePage_KN::CheckPosibility() {
    YesPop->setActive(DailyChallengeTimer::DailyChallangeActive);
    NoPop->setActive(!DailyChallengeTimer::DailyChallangeActive);
}

void DailyChallangePage_KN::OpenUpgrade() {
    if (!dailyTimerRef->ValidateDailyTime()) return;
    // Set before the level is started, so the ride can already see it. AllMenuController_Kovrin
    // clears it when the menu scene next starts.
    isDailyChalLevelPlaying = true;
    upgradeScriptRef->GotoLvlFromWC();
}

}  // namespace ridgerun

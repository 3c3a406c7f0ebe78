/*
 * Sells a way past a failed level. Enabling the page shows the balance and sets whether the button
 * can be pressed; `SkipLevel` then takes the coins, unlocks the next level and goes to the menu's
 * level page.
 */
#include "menus/level/SkipLevel_KN.h"

#include "core/StoreManager.h"
#include "gameplay/run/GameController.h"
#include "menus/daily/DailyChallangePage_KN.h"
#include "menus/level/LevelComplte_Kovrin.h"
#include "menus/level/Levelfail.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<SkipLevel_KN> registration{"SkipLevel_KN"};

}  // namespace

void SkipLevel_KN::describe(Schema<SkipLevel_KN>& schema) {
    schema.inherit<LevelPage>()
        .field("levelCompRef", &SkipLevel_KN::levelCompRef)
        .field("_levelFailRef", &SkipLevel_KN::_levelFailRef)
        .field("gameControllerRef", &SkipLevel_KN::gameControllerRef)
        .field("coinsHave", &SkipLevel_KN::coinsHave)
        .field("skipButton", &SkipLevel_KN::skipButton)
        .field("coinsToSpend", &SkipLevel_KN::coinsToSpend)
        .operation("SkipLevel", &SkipLevel_KN::SkipLevel);
}

void SkipLevel_KN::onEnable() {
    enterWithButtons();
    const int coins = StoreManager::GetCoins();
    coinsHave->text = std::to_string(coins);
    // With the default price, 9999 coins disable the button and exactly 10000 enable it.
    skipButton->interactable = coins >= coinsToSpend;
    log::debug("coinsHave{}", coins);
}

void SkipLevel_KN::Close() {
    LevelPage::Close();
    _levelFailRef->object().setActive(true);
}

bool SkipLevel_KN::isOffered() { return !DailyChallangePage_KN::isDailyChalLevelPlaying; }

void SkipLevel_KN::SkipLevel() {
    log::debug("Befor skip{}", StoreManager::GetCoins());
    // Checked again here, since the button's state dates from when the page was enabled and does
    // not cover the daily challenge.
    if (!isOffered() || StoreManager::GetCoins() < coinsToSpend) return;

    StoreManager::DeductCoins(coinsToSpend);
    // This is the override, so the fail page comes back for the moment before the menu loads.
    Close();
    gameControllerRef->UnlockNextLevel();
    levelCompRef->NextLevel();
    log::debug("After skip success {}", StoreManager::GetCoins());
}

}  // namespace ridgerun

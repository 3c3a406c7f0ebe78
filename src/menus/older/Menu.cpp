/*
 * Fills in the hooks of the older shop for this menu: it resets the run state, animates the offer
 * for a picked level and passes the new balance on after a purchase.
 */
#include "menus/older/Menu.h"

#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/triggercheck.h"
#include "legacy/screens/Cash.h"
#include "legacy/screens/OlderScreen.h"
#include "legacy/screens/menu/Menu_Pello.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {
const Registration<Menu> registration{"Menu"};
}

Menu::Menu() : OlderRecord({.lockedLevelAlpha = 0.15f, .lockedItemAlpha = 0.2f}) {}

void Menu::prepare() {
    Leveltarget::isreset = true;
    triggercheck::savepos = Vec3{0};
    lvldistance = 1;
    // Beyond `levelCount + 1` unlocked levels, `Levelnumber` keeps the value it had.
    if (levelsUnlocked() <= olderScreen::levelCount + 1) Levelnumber = levelsUnlocked();
}

void Menu::onLevelPicked() {
    bringInOffer(Ease::easeOutExpo, 0.05f);
    tween::moveTo(olderScreen::named("upgradePlay"), {.y = 0.3746055f}, {.time = 0.8f, .delay = 0.05f});
}

void Menu::onBought(Gear, int) { Menu_Pello::coinsformenu = std::to_string(cash::balance()); }

}  // namespace ridgerun

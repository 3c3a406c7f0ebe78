/*
 * Shows the daily bonus tiles and pays out the claim. onStart paints the tiles from the current
 * day in RCCoins; ClaimBonus adds the coins, ticks the claimed tile itself and then closes the
 * page.
 */
#include "menus/daily/DailyBonus_KN.h"

#include "core/StoreManager.h"
#include "menus/daily/RCCoins.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollBar.h"

namespace ridgerun {
namespace {

const Registration<DailyBonus_KN> page{"DailyBonus_KN"};
const Registration<dailyBonusObj_KN> tile{"dailyBonusObj_KN"};

constexpr Color grey{0.5f, 0.5f, 0.5f};

}  // namespace

void dailyBonusObj_KN::describe(Schema<dailyBonusObj_KN>& schema) {
    schema.field("tick", &dailyBonusObj_KN::tick).field("thisImg", &dailyBonusObj_KN::thisImg);
}

void DailyBonus_KN::describe(Schema<DailyBonus_KN>& schema) {
    schema.inherit<MenuPage>()
        .field("_scrollBar", &DailyBonus_KN::_scrollBar)
        .field("objects", &DailyBonus_KN::objects)
        .field("dailyBonusOpened", &dailyBonusOpened)
        .operation("ClaimBonus", &DailyBonus_KN::ClaimBonus);
}

void DailyBonus_KN::onEnable() {
    dailyBonusOpened = true;
    MenuPage::onEnable();
}

void DailyBonus_KN::onStart() {
    if (_scrollBar) _scrollBar->setValue(0);
    const int claims = RCCoins::GetCurrentDay();
    for (int day = 0; day < std::ssize(objects); ++day) {
        // If GetCurrentDay gives 2, tiles 0 and 1 are grey and ticked, tile 2 is white without a
        // tick, and the rest are grey.
        objects[day]->thisImg->color = day == claims ? colors::white : grey;
        objects[day]->tick->setActive(day < claims);
    }
}

void DailyBonus_KN::ClaimBonus() {
    StoreManager::AddCoins(RCCoins::AddDailyCoins(), true);
    // Read after AddDailyCoins, so that it reflects the claim. An index outside the tiles ticks
    // nothing.
    const int lastClaim = RCCoins::GetCurrentDay() - 1;
    if (lastClaim >= 0 && lastClaim < std::ssize(objects)) objects[lastClaim]->tick->setActive(true);
    // Leaves the new tick in view for half a second.
    after(0.5f, &DailyBonus_KN::Close);
}

}  // namespace ridgerun

/*
 * Switches two objects so that one shows when RCCoins has daily coins to give and the other when
 * it has none. It checks on enabling, on each coin update and whenever the clock reading changes.
 */
#include "menus/daily/BonusReady.h"

#include "core/StoreManager.h"
#include "menus/daily/RCCoins.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<BonusReady> registration{"BonusReady"};
}

void BonusReady::describe(Schema<BonusReady>& schema) {
    schema.field("whenDue", &BonusReady::whenDue).field("otherwise", &BonusReady::otherwise);
}

void BonusReady::onEnable() {
    StoreManager::coinsUpdatedEvent.add({this, &BonusReady::refresh});
    // Coins may have changed while this was disabled and not listening.
    refresh();
}

void BonusReady::onDisable() { StoreManager::coinsUpdatedEvent.remove({this, &BonusReady::refresh}); }

void BonusReady::onUpdate() {
    // Once a second, and at once when the device's clock is set forwards or back.
    if (wallClock::now() != checkedAt) refresh();
}

void BonusReady::refresh() {
    checkedAt = wallClock::now();
    const bool isDue = RCCoins::CheckDailyCoins() > 0;
    if (whenDue) whenDue->setActive(isDue);
    if (otherwise) otherwise->setActive(!isDue);
}

}  // namespace ridgerun

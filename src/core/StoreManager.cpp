/*
 * Keeps the coin count in the settings store, with a copy in a static field. Adding and deducting
 * both go through `changeBy`, which reads the count afresh, stores the new one and then tells the
 * listeners.
 */
#include "core/StoreManager.h"

#include <algorithm>
#include <climits>

#include "core/PlayerPrefManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<StoreManager> registration{"StoreManager"};

}  // namespace

void StoreManager::describe(Schema<StoreManager>& schema) {
    schema.field("totalCoins", &totalCoins)
        .operation("GetCoins", &GetCoins)
        .operation("AddCoins", &AddCoins)
        .operation("DeductCoins", &DeductCoins);
}

int StoreManager::GetCoins() {
    // The last count seen serves as the default when nothing is stored.
    totalCoins = PlayerPrefManager::getIntVal(PlayerPrefManager::totalCoinsHave, totalCoins);
    return totalCoins;
}

void StoreManager::AddCoins(int coins, bool /*toastEnable*/) {
    log::debug("{} : coins", coins);
    changeBy(coins);
}

// Widened before the minus sign, because the negative of INT_MIN doesn't fit in an int.
void StoreManager::DeductCoins(int coins) { changeBy(-static_cast<long long>(coins)); }

void StoreManager::changeBy(long long amount) {
    totalCoins = static_cast<int>(std::clamp<long long>(GetCoins() + amount, INT_MIN, INT_MAX));
    // Stored before the event is raised, since listeners such as `CoinsStatus` read the count back
    // through `GetCoins`.
    PlayerPrefManager::setIntVal(PlayerPrefManager::totalCoinsHave, totalCoins);
    coinsUpdatedEvent.raise();
}

}  // namespace ridgerun

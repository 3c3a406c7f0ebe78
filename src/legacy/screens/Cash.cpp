/*
 * Keeps the wallet as one int in the settings store, where each credit or purchase reads it
 * afresh.
 */
#include "legacy/screens/Cash.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/gameEnum.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun::cash {

int balance() { return SettingsStore::getInt(gameEnum::Earnedcash); }

void creditRun(int totalScore) {
    using Limits = std::numeric_limits<int>;
    // Summed in 64 bits, because a nearly full wallet would overflow an int before the clamp.
    const std::int64_t sum = std::int64_t{balance()} + totalScore / 2;
    SettingsStore::setInt(gameEnum::Earnedcash,
                          static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

bool spend(int amount) {
    if (balance() < amount) return false;
    SettingsStore::setInt(gameEnum::Earnedcash, balance() - amount);
    return true;
}

int timeBonusForLength(int seconds, int length) {
    constexpr int targets[]{39, 1 * 60 + 49, 3 * 60 + 53};
    // At length 2 the target is 109 seconds: 109 earns 3000 and 110 earns 1000.
    return length >= 1 && length <= 3 ? timeBonus(seconds, targets[length - 1]) : 0;
}

}  // namespace ridgerun::cash

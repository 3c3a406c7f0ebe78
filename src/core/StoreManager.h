#pragma once

#include "platform/base/PerLaunch.h"
#include "platform/scene/Callback.h"

namespace ridgerun {

/// The coin wallet: the only place where the count changes. The count stops at the limits of an int.
class StoreManager {
public:
    using CoinsUpdateStatus = Callback<>;

    static void describe(Schema<StoreManager>& schema);

    /// Raised after every change of the count.
    static inline Event<> coinsUpdatedEvent;

    static int GetCoins();
    static void AddCoins(int coins, bool toastEnable = false);
    /// Never refuses, and may leave a debt: look at `GetCoins` first.
    static void DeductCoins(int coins);

private:
    static void changeBy(long long amount);

    static inline PerLaunch<int> totalCoins;  ///< The last count seen; the stored one is the truth.
};

}  // namespace ridgerun

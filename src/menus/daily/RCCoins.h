#pragma once

#include <array>
#include <optional>

#include "platform/scene/Behaviour.h"
#include "platform/time/WallClock.h"

namespace ridgerun {

/// The rules of the daily bonus: eight claims, each a full 24 hours after the one before.
/// A stored time that cannot be read counts as more than a day ago.
class RCCoins final : public Behaviour {
public:
    static constexpr std::array daycoins{1000, 2000, 2500, 3000, 3500, 4000, 4500, 5000};

    static void describe(Schema<RCCoins>& schema);

    /// What a claim would pay now: 0 when none is due.
    static int CheckDailyCoins();
    /// Makes the claim and gives its worth. Paying is up to the caller.
    static int AddDailyCoins();
    /// The number of claims made.
    static int GetCurrentDay();
    static std::optional<std::chrono::seconds> GetFromLastTimer();
    static void StartTimer();

    /// The worth of a level's first completion, which it records; 0 for any later one.
    static int AddLevelCoins(int levelno);
    static void Testprint();

    static inline PerLaunch<std::string> lasttime;  ///< Of this launch's last claim, as it is stored.
};

}  // namespace ridgerun

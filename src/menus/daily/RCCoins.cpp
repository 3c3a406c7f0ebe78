#include "menus/daily/RCCoins.h"

#include "platform/scene/Describe.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun {
namespace {

const Registration<RCCoins> registration{"RCCoins"};

constexpr std::string_view claimsKey = "BikeDay";
constexpr std::string_view keyy = "RCcoins";  ///< The time of the last claim.
constexpr std::string_view levelkey = "RLevelCoin";

/// Which entry of the table the next claim pays.
int nextClaim() { return SettingsStore::has(keyy) ? RCCoins::GetCurrentDay() : 0; }

}  // namespace

void RCCoins::describe(Schema<RCCoins>& schema) {
    schema.field("lasttime", &lasttime)
        .operation("CheckDailyCoins", &RCCoins::CheckDailyCoins)
        .operation("AddDailyCoins", &RCCoins::AddDailyCoins)
        .operation("GetCurrentDay", &RCCoins::GetCurrentDay)
        .operation("StartTimer", &RCCoins::StartTimer)
        .operation("AddLevelCoins", &RCCoins::AddLevelCoins)
        .operation("Testprint", &RCCoins::Testprint)
        .operation("GetFromLastTimer", &RCCoins::GetFromLastTimer);
    describeConstants(schema, {{"daycoins", daycoins}, {"keyy", keyy}, {"levelkey", levelkey}});
}

int RCCoins::GetCurrentDay() { return std::max(0, SettingsStore::getInt(claimsKey)); }

std::optional<std::chrono::seconds> RCCoins::GetFromLastTimer() {
    if (!SettingsStore::has(keyy)) {
        log::debug("Not saved time..");
        return std::chrono::seconds{0};
    }
    const auto last = wallClock::parse(SettingsStore::getString(keyy));
    if (!last) return std::nullopt;
    return wallClock::now() - *last;
}

void RCCoins::StartTimer() {
    lasttime = wallClock::format(wallClock::now());
    SettingsStore::setString(keyy, *lasttime);
}

int RCCoins::CheckDailyCoins() {
    if (GetCurrentDay() >= std::ssize(daycoins)) return 0;
    // A time that cannot be read would block the bonus for good, so it counts as long past, as a reminder's
    // does. A time ahead of the clock still waits for it.
    const auto waited = GetFromLastTimer();
    const bool isDue = !SettingsStore::has(keyy) || !waited || *waited >= std::chrono::days{1};
    return isDue ? daycoins.at(nextClaim()) : 0;
}

int RCCoins::AddDailyCoins() {
    const auto coins = CheckDailyCoins();
    if (coins > 0) {
        SettingsStore::setInt(claimsKey, nextClaim() + 1);
        StartTimer();
    }
    return coins;
}

int RCCoins::AddLevelCoins(int levelno) {
    const int paidUpTo = SettingsStore::getInt(levelkey);
    const bool isFirst = levelno >= 1 && levelno > paidUpTo;
    SettingsStore::setInt(levelkey, isFirst ? levelno : paidUpTo);
    if (!isFirst) return 0;
    return levelno == 1 ? 1000 : levelno == 2 ? 1500 : levelno <= 10 ? 2000 : 2500;
}

void RCCoins::Testprint() { log::debug("Check:{}", CheckDailyCoins()); }

}  // namespace ridgerun

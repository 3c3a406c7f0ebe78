/*
 * Runs the 24-hour window of the daily challenge and tells `DailyChallengeTimer` whether the
 * challenge is open. The window's end is kept as a formatted time under `dailyCTime`, so each
 * check reads it back, parses it and compares it with the clock. With no stored end the page check
 * opens the challenge and leaves the store as it is.
 */
#include "menus/daily/Daily_New.h"

#include "core/PlayerPrefManager.h"
#include "menus/daily/DailyChallengeTimer.h"
#include "platform/scene/Describe.h"
#include "platform/time/WallClock.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<Daily_New> registration{"Daily_New"};

std::string storedEnd() { return PlayerPrefManager::getStrVal(PlayerPrefManager::dailyCTime, ""); }

void startWindow() {
    PlayerPrefManager::setStrVal(PlayerPrefManager::dailyCTime,
                                 wallClock::format(wallClock::now() + std::chrono::days{1}));
}

}  // namespace

void Daily_New::describe(Schema<Daily_New>& schema) {
    schema.field("timeTxt", &Daily_New::timeTxt)
        .operation("CheckAvailability", &Daily_New::CheckAvailability)
        .operation("ValidateDailyTime", &Daily_New::ValidateDailyTime);
    describeReading(schema, "remainingTime",
                    [](Daily_New& self) { return std::to_string(self.remainingTime); });
}

void Daily_New::CheckAvailability() {
    log::debug("---  {}", storedEnd());
    if (storedEnd().empty()) {
        DailyChallengeTimer::DailyChallangeActive = true;
    } else {
        ValidateDailyTime();
    }
}

bool Daily_New::ValidateDailyTime() {
    // A window started here is read back at once, so about a day remains and the challenge comes
    // out inactive.
    if (storedEnd().empty()) startWindow();
    const auto end = wallClock::parse(storedEnd());
    if (!end) return false;

    remainingTime = (*end - wallClock::now()).count();
    // Parts are not padded: 45296 seconds give "12:34:56", but 3661 give "1:1:1". Whole days drop
    // out of the hours.
    const std::string clock =
        fmt::format("{}:{}:{}", remainingTime / 3600 % 24, remainingTime / 60 % 60, remainingTime % 60);
    log::debug(" remainig time span {} Days{} hrs {}", clock, remainingTime / 86400,
               static_cast<double>(remainingTime) / 3600);
    DailyChallengeTimer::DailyChallangeActive = remainingTime <= 0;
    // An ended window opens the challenge and stores a new end a day ahead, so a later check
    // within that day turns the flag off again.
    if (remainingTime <= 0) {
        startWindow();
    } else {
        timeTxt->text = clock;
    }
    return true;
}

}  // namespace ridgerun

/*
 * Tells the date and time, from the system clock or, once `set` has been called, from a stored
 * start plus the frames counted. `now` takes its instant from `utcNow` and adds the zone's offset.
 * `parse` checks its own result by passing it through `format`.
 */
#include "platform/time/WallClock.h"

#include <fmt/core.h>

#include <ctime>

#include "platform/base/PerLaunch.h"
#include "platform/base/Strings.h"
#include "platform/time/Frame.h"

namespace ridgerun::wallClock {
namespace {

namespace chrono = std::chrono;

/// What a set clock showed, or would have, in the launch's first frame.
PerLaunch<std::optional<LocalTime>> launchTime;

// Whole seconds, by integer division: frame 119 gives 1, frame 120 gives 2.
chrono::seconds sinceLaunch() { return chrono::seconds{frame::count() / frame::perSecond}; }

}  // namespace

chrono::sys_seconds utcNow() {
    if (*launchTime) return chrono::sys_seconds{(**launchTime + sinceLaunch()).time_since_epoch()};
    return chrono::floor<chrono::seconds>(chrono::system_clock::now());
}

LocalTime now() {
    const chrono::seconds utc = utcNow().time_since_epoch();
    const std::time_t instant = utc.count();
    std::tm zoned{};
    // With a set clock `zoned` stays zero, so the offset added below is 0.
    if (!*launchTime) localtime_r(&instant, &zoned);
    return LocalTime{utc + chrono::seconds{zoned.tm_gmtoff}};
}

// Takes off the seconds already run, which `utcNow` adds back: at frame 600 it stores `time` less
// 10 seconds.
void set(LocalTime time) { launchTime = time - sinceLaunch(); }

std::string format(LocalTime time) {
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss clock{time - midnight};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

std::optional<LocalTime> parse(std::string_view text) {
    // The exact length keeps each `substr` below inside the text.
    if (text.size() != std::string_view{"2027-01-31 09:00:00"}.size()) return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t digits = 2) {
        // An unreadable number becomes 0: a month or day of 0 fails `ok`, and elsewhere the
        // comparison at the end rejects it.
        return strings::toInt(text.substr(at, digits)).value_or(0);
    };
    const chrono::year_month_day date = chrono::year{number(0, 4)} / number(5) / number(8);
    if (!date.ok()) return std::nullopt;
    const LocalTime time = chrono::local_days{date} + chrono::hours{number(11)} +
                           chrono::minutes{number(14)} + chrono::seconds{number(17)};
    // Writing it back catches stray characters and a 25th hour alike.
    return format(time) == text ? std::optional{time} : std::nullopt;
}

}  // namespace ridgerun::wallClock

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ridgerun {

/// A date and time as the device's clock shows it.
using LocalTime = std::chrono::local_seconds;

namespace wallClock {

LocalTime now();
std::chrono::sys_seconds utcNow();

/// For the rest of the launch the clock runs from `time` with the frames, in the UTC zone.
void set(LocalTime time);

/// "2027-01-31 09:00:00", on every machine.
std::string format(LocalTime time);
/// Reads what `format` writes; nothing for any other text or an impossible date.
std::optional<LocalTime> parse(std::string_view text);

}  // namespace wallClock
}  // namespace ridgerun

/*
 * Turns a send time into UTC text and back by one pattern, so that a formatted time parses to the
 * same second.
 */
#include "platform/clients/PushClient.h"

#include <fmt/chrono.h>

#include <ctime>
#include <iomanip>
#include <sstream>

namespace ridgerun {

std::string formatSendTime(std::chrono::sys_seconds time) {
    return fmt::format("{:%A, %d %B %Y %H:%M:%S}", fmt::gmtime(time.time_since_epoch().count()));
}

std::optional<std::chrono::sys_seconds> parseSendTime(std::string_view text) {
    std::istringstream stream{std::string{text}};
    stream.imbue(std::locale::classic());
    std::tm fields{};
    if (!(stream >> std::get_time(&fields, "%A, %d %B %Y %H:%M:%S"))) return std::nullopt;

    using namespace std::chrono;
    // `tm_year` counts from 1900 and `tm_mon` from 0: January 2027 arrives as 127 and 0.
    const sys_days date{year{fields.tm_year + 1900} / (fields.tm_mon + 1) / fields.tm_mday};
    return date + hours{fields.tm_hour} + minutes{fields.tm_min} + seconds{fields.tm_sec};
}

}  // namespace ridgerun

/*
 * Hands each formatted line to the one current listener; without one, warnings and faults go to
 * standard error and lower levels are dropped unformatted.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <utility>

namespace ridgerun::log {
namespace {
Listener current;
}

Listener listen(Listener listener) { return std::exchange(current, std::move(listener)); }

void write(Level level, fmt::string_view format, fmt::format_args args) {
    if (current) {
        current(level, fmt::vformat(format, args));
    } else if (level >= Level::warning) {
        std::fprintf(stderr, "ridgerun: %s\n", fmt::vformat(format, args).c_str());
    }
}

}  // namespace ridgerun::log

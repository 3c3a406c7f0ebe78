#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace ridgerun {

/// A mistake in code or content. Thrown inside a component's callback it abandons that one callback
/// and becomes a `log::fault` line; the game goes on.
class Fault : public std::runtime_error {
public:
    template <class... Args>
    explicit Fault(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

namespace log {

enum class Level {
    debug,    ///< The game's running commentary. A player never sees it.
    error,    ///< A debug line that the game marks as an error. A player never sees it either.
    warning,  ///< Trouble with the machine (a full disk, no sound device). Goes to standard error.
    fault,    ///< A mistake in code or content. Goes to standard error, and fails any test that meets it.
};

using Listener = std::function<void(Level, std::string_view)>;

/// Sends every line to `listener` instead of standard error, and returns the listener it replaces.
Listener listen(Listener listener);

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::error, format, fmt::make_format_args(args...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void fault(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::fault, format, fmt::make_format_args(args...));
}

/// How the game's log lines spell a flag.
constexpr std::string_view flag(bool value) { return value ? "True" : "False"; }

}  // namespace log
}  // namespace ridgerun

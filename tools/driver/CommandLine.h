#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace ridgerun {

/// The words that a tool was started with, taken one at a time. A mistake throws `BadScript`, with the usage.
class CommandLine {
public:
    CommandLine(int count, char** arguments, std::string_view usage)
        : rest(arguments + 1, arguments + count), usage(usage) {}

    /// The next option or plain word; nothing after the last.
    std::optional<std::string_view> next();
    /// Takes the word that belongs to the option which `next` gave.
    std::string_view value();
    /// What was made of that word, which must not be nothing.
    template <class T>
    T required(const std::optional<T>& made, std::string_view what) const {
        if (!made) needs(what);
        return *made;
    }

    [[noreturn]] void needs(std::string_view what) const;
    [[noreturn]] void refuseWord() const;
    [[noreturn]] void showUsage() const;

private:
    std::span<char*> rest;
    std::string_view usage;
    std::string_view word;
};

/// Runs a tool and prints what stopped it. Gives 0 if all was well, 2 for a `BadScript` and otherwise 1.
int exitStatusOf(const std::function<bool()>& tool);

}  // namespace ridgerun

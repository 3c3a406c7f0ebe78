/*
 * Takes the program's words from the front of one span and turns a mistake into a `BadScript`,
 * which `exitStatusOf` prints and maps to an exit status. `next` remembers the word it gave, so
 * that `needs` and `refuseWord` can name it.
 */
#include "driver/CommandLine.h"

#include <cstdio>

#include "driver/BadScript.h"

namespace ridgerun {

std::optional<std::string_view> CommandLine::next() {
    if (rest.empty()) return std::nullopt;
    return word = value();
}

std::string_view CommandLine::value() {
    if (rest.empty()) needs("a value");
    const std::string_view taken = rest.front();
    rest = rest.subspan(1);
    return taken;
}

void CommandLine::needs(std::string_view what) const {
    throw BadScript{"{} needs {}\n{}", word, what, usage};
}

void CommandLine::refuseWord() const { throw BadScript{"unexpected \"{}\"\n{}", word, usage}; }

void CommandLine::showUsage() const { throw BadScript{"{}", usage}; }

int exitStatusOf(const std::function<bool()>& tool) {
    try {
        return tool() ? 0 : 1;
    } catch (const std::exception& problem) {
        // Sends out the tool's buffered output first, so that the message does not overtake it.
        std::fflush(stdout);
        fmt::print(stderr, "{}\n", problem.what());
        return dynamic_cast<const BadScript*>(&problem) ? 2 : 1;
    }
}

}  // namespace ridgerun

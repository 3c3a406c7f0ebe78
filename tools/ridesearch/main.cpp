#include <iostream>
#include <span>

#include "driver/BadScript.h"
#include "platform/base/Strings.h"
#include "ridesearch/Tasks.h"

namespace ridgerun {
namespace {

constexpr std::string_view usage =
    "usage: ridesearch [--check | --throttle | --replay | --shots DIR] [--layout] [--count N]\n"
    "                  [--save N] [--respawn] [--phase SECONDS] [--coins] [--tries N] [--jobs N] [--seed N]\n"
    "                  [--content DIR] LEVEL...        (a LEVEL is 2-07 or old-11; see docs/levels.md)";

struct Invocation {
    Tasks tasks;
    bool (Tasks::*task)(const Course&) const = &Tasks::search;
    std::vector<Course> courses;
};

Invocation readArguments(std::span<char*> arguments) {
    Invocation invocation;
    Tasks& tasks = invocation.tasks;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view word = *next++;
        const auto text = [&] {
            if (next == arguments.end()) throw BadScript{"{} needs a value\n{}", word, usage};
            return std::string_view{*next++};
        };
        const auto positive = [&](auto number) {
            if (!number || *number <= 0) throw BadScript{"{} needs a number above 0\n{}", word, usage};
            return *number;
        };
        const auto count = [&] { return positive(strings::toInt(text())); };
        // clang-format off
        if (word == "--check") invocation.task = &Tasks::check;
        else if (word == "--throttle") invocation.task = &Tasks::holdThrottle;
        else if (word == "--replay") invocation.task = &Tasks::replay;
        else if (word == "--shots") invocation.task = &Tasks::photograph, tasks.shotFolder = text();
        else if (word == "--count") tasks.shotCount = count();
        else if (word == "--layout") tasks.printsLayout = true;
        else if (word == "--save") tasks.conditions.savePoint = count();
        else if (word == "--phase") tasks.conditions.phase = positive(strings::toFloat(text()));
        else if (word == "--coins") tasks.conditions.needsCoins = true;
        else if (word == "--respawn") tasks.conditions.respawns = true;
        else if (word == "--tries") tasks.effort.tries = count();
        else if (word == "--jobs") tasks.effort.jobs = count();
        else if (word == "--seed") tasks.effort.seed = count();
        else if (word == "--content") tasks.device.overlays.emplace_back(text());
        else if (word.starts_with("--")) throw BadScript{"unexpected \"{}\"\n{}", word, usage};
        else invocation.courses.emplace_back(word);
        // clang-format on
    }
    if (invocation.courses.empty()) throw BadScript{"{}", usage};
    return invocation;
}

}  // namespace
}  // namespace ridgerun

int main(int count, char** arguments) {
    using namespace ridgerun;
    try {
        const Invocation invocation = readArguments({arguments + 1, arguments + count});
        bool allWell = true;
        for (const Course& course : invocation.courses)
            allWell &= (invocation.tasks.*invocation.task)(course);
        return allWell ? 0 : 1;
    } catch (const std::exception& problem) {
        std::fflush(stdout);
        std::cerr << problem.what() << '\n';
        return dynamic_cast<const BadScript*>(&problem) ? 2 : 1;
    }
}

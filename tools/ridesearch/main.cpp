/*
 * Reads the command line into an `Invocation` and runs its one task on each course in turn.
 * Options fill the fields of a `Tasks` object, the task is a pointer to one of its methods, and
 * words without a leading `--` become courses. Whether all courses went well decides the exit
 * status.
 */
#include "driver/CommandLine.h"
#include "platform/base/Strings.h"
#include "ridesearch/Tasks.h"

namespace ridgerun {
namespace {

constexpr std::string_view usage =
    "usage: ridesearch [--check | --throttle | --replay | --rate | --shots DIR] [--layout] [--count N]\n"
    "                  [--save N] [--respawn] [--phase SECONDS] [--coins] [--tries N] [--jobs N] [--seed N]\n"
    "                  [--content DIR] LEVEL...        (a LEVEL is 2-07 or old-11; see docs/levels.md)";

struct Invocation {
    Tasks tasks;
    // Searching is the task when no option picks another; of several such options the last one
    // wins.
    bool (Tasks::*task)(const Course&) const = &Tasks::search;
    std::vector<Course> courses;
};

Invocation readArguments(CommandLine line) {
    Invocation invocation;
    Tasks& tasks = invocation.tasks;
    const auto positive = [&](auto number) {
        // needs() must not return, because the next line reads the number. Zero is refused too, so
        // `--save 0` is an error and not a way to ask for the start.
        if (!number || *number <= 0) line.needs("a number above 0");
        return *number;
    };
    const auto count = [&] { return positive(strings::toInt(line.value())); };
    while (const auto word = line.next()) {
        // clang-format off
        if (word == "--check") invocation.task = &Tasks::check;
        else if (word == "--throttle") invocation.task = &Tasks::holdThrottle;
        else if (word == "--replay") invocation.task = &Tasks::replay;
        else if (word == "--rate") invocation.task = &Tasks::rate;
        else if (word == "--shots") invocation.task = &Tasks::photograph, tasks.shotFolder = line.value();
        else if (word == "--count") tasks.shotCount = count();
        else if (word == "--layout") tasks.printsLayout = true;
        else if (word == "--save") tasks.conditions.savePoint = count();
        else if (word == "--phase") tasks.conditions.phase = positive(strings::toFloat(line.value()));
        else if (word == "--coins") tasks.conditions.needsCoins = true;
        else if (word == "--respawn") tasks.conditions.respawns = true;
        else if (word == "--tries") tasks.effort.tries = count();
        else if (word == "--jobs") tasks.effort.jobs = count();
        else if (word == "--seed") tasks.effort.seed = count();
        else if (word == "--content") tasks.device.overlays.emplace_back(line.value());
        else if (word->starts_with("--")) line.refuseWord();
        else invocation.courses.emplace_back(*word);
        // clang-format on
    }
    if (invocation.courses.empty()) line.showUsage();
    return invocation;
}

}  // namespace
}  // namespace ridgerun

int main(int count, char** arguments) {
    using namespace ridgerun;
    return exitStatusOf([&] {
        const Invocation invocation = readArguments({count, arguments, usage});
        bool allWell = true;
        // A course that fails does not stop the ones after it, as `&=` runs the task before it
        // joins the results. A `Fault` thrown by a task does leave the loop.
        for (const Course& course : invocation.courses)
            allWell &= (invocation.tasks.*invocation.task)(course);
        return allWell;
    });
}

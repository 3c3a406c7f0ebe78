/*
 * Plays one script of the playtest language against a session of the game. The arguments become an
 * Invocation, whose options set up the session and whose seed also feeds the script's own chance.
 * The script then runs from a file or from standard input. Problems are thrown, and main() turns
 * the outcome into the exit status.
 */
#include <iostream>

#include "driver/CommandLine.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "platform/base/Strings.h"

namespace ridgerun {
namespace {

constexpr std::string_view usage =
    "usage: playtest [--profile DIR] [--size WxH] [--seed N] [--clock \"2027-01-31 09:00:00\"]\n"
    "                [--host URL] [--offline] [--content DIR] [--log] [--window] SCRIPT";

struct Invocation {
    Session::Options options;
    std::string script;
};

void readSize(CommandLine& line, Session::Options& options) {
    const auto size = line.required(Session::sizeNamed(line.value()), "a size such as 1280x720");
    options.width = size.x;
    options.height = size.y;
}

// The first word without two leading dashes is the script, so a lone `-` gets through and later
// means standard input. A second such word is refused.
Invocation readArguments(CommandLine line) {
    Invocation invocation;
    Session::Options& options = invocation.options;
    while (const auto word = line.next()) {
        // clang-format off
        if (word == "--profile") options.profile = line.value();
        else if (word == "--size") readSize(line, options);
        else if (word == "--seed") options.seed = line.required(strings::toInt(line.value()), "a number");
        else if (word == "--clock") options.clock = line.required(wallClock::parse(line.value()), "a time");
        else if (word == "--host") options.host = line.value();
        else if (word == "--content") options.overlays.emplace_back(line.value());
        else if (word == "--offline") options.offline = true;
        else if (word == "--log") options.printsLog = true;
        else if (word == "--window") options.windowed = true;
        else if (!word->starts_with("--") && invocation.script.empty()) invocation.script = *word;
        else line.refuseWord();
        // clang-format on
    }
    if (invocation.script.empty()) line.showUsage();
    return invocation;
}

void playtest(const Invocation& invocation) {
    Session session{invocation.options};
    Script script{session, invocation.options.seed};
    if (invocation.script == "-") {
        script.run(std::cin, "stdin");
    } else {
        script.runFile(invocation.script);
    }
    // Fingers still down from the last line would otherwise be held into the player's own ride in
    // a window.
    script.letGo();
    if (invocation.options.windowed) session.game().play();
    // Picks up faults that nothing has taken yet, such as those from the player's ride; only the
    // first is reported.
    if (const auto faults = session.takeFaults(); !faults.empty()) throw Fault{"{}", faults.front()};
}

}  // namespace
}  // namespace ridgerun

int main(int count, char** arguments) {
    using namespace ridgerun;
    return exitStatusOf([&] {
        playtest(readArguments({count, arguments, usage}));
        return true;
    });
}

#include <iostream>
#include <span>

#include "driver/BadScript.h"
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

template <class T>
T required(const std::optional<T>& value, std::string_view option) {
    if (!value) throw BadScript{"bad value for {}\n{}", option, usage};
    return *value;
}

void readSize(std::string_view text, Session::Options& options) {
    constexpr int largest = 8192;
    const auto sides = strings::split(text, 'x');
    const auto side = [&](std::string_view digits) {
        const int pixels = sides.size() == 2 ? strings::toInt(digits).value_or(0) : 0;
        return required(pixels > 0 && pixels <= largest ? std::optional{pixels} : std::nullopt, "--size");
    };
    options.width = side(sides.front());
    options.height = side(sides.back());
}

Invocation readArguments(std::span<char*> arguments) {
    Invocation invocation;
    Session::Options& options = invocation.options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view word = *next++;
        const auto value = [&] {
            if (next == arguments.end()) throw BadScript{"{} needs a value\n{}", word, usage};
            return std::string{*next++};
        };
        // clang-format off
        if (word == "--profile") options.profile = value();
        else if (word == "--size") readSize(value(), options);
        else if (word == "--seed") options.seed = required(strings::toInt(value()), word);
        else if (word == "--clock") options.clock = required(wallClock::parse(value()), word);
        else if (word == "--host") options.host = value();
        else if (word == "--content") options.overlays.emplace_back(value());
        else if (word == "--offline") options.offline = true;
        else if (word == "--log") options.printsLog = true;
        else if (word == "--window") options.windowed = true;
        else if (!word.starts_with("--") && invocation.script.empty()) invocation.script = word;
        else throw BadScript{"unexpected \"{}\"\n{}", word, usage};
        // clang-format on
    }
    if (invocation.script.empty()) throw BadScript{"{}", usage};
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
    script.letGo();
    if (invocation.options.windowed) session.game().play();
    if (const auto faults = session.takeFaults(); !faults.empty()) throw Fault{"{}", faults.front()};
}

}  // namespace
}  // namespace ridgerun

int main(int count, char** arguments) {
    using namespace ridgerun;
    try {
        playtest(readArguments({arguments + 1, arguments + count}));
        return 0;
    } catch (const std::exception& problem) {
        std::cout.flush();
        std::cerr << problem.what() << '\n';
        return dynamic_cast<const BadScript*>(&problem) ? 2 : 1;
    }
}

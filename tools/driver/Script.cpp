/*
 * Runs a script line by line against the session. `run` puts the script's name and the line number
 * before each message, and `runLine` splits the line, finds the command in the table, checks its
 * number of words and calls it. The commands act through `hands`, `probe` and the session;
 * `expect` and `until` share `await`. A `BadScript` stays one on its way out and other exceptions
 * become a `Fault`, so that the caller can tell a senseless script from a game that failed it.
 */
#include "driver/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "driver/BadScript.h"
#include "driver/Probe.h"
#include "driver/Session.h"
#include "platform/base/Strings.h"
#include "platform/input/Controls.h"
#include "platform/render/Display.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

namespace fs = std::filesystem;

// The frames that `until` waits when the script names no time, which is ten seconds.
constexpr int usualPatience = 10 * frame::perSecond;
// `runFile` refuses another file while this many are running, which ends a script that runs
// itself.
constexpr std::size_t deepestRun = 16;
constexpr std::size_t any = 100;

bool isComparison(std::string_view word) { return word == "<" || word == ">" || word == "!=" || word == "~"; }

// Equality compares text, so "1" does not equal "1.0", while < and > compare numbers. A found
// value that is no number merely does not hold, as it may still change while `await` waits. A
// wanted one that is no number can never come right, so it throws.
bool holds(const std::string& found, std::string_view comparison, const std::string& wanted) {
    if (comparison == "~") return strings::contains(found, wanted);
    if (comparison == "!=") return found != wanted;
    if (comparison.empty()) return found == wanted;
    const auto left = strings::toDouble(found);
    const auto right = strings::toDouble(wanted);
    if (!right) throw BadScript{"\"{}\" is not a number", wanted};
    return left && (comparison == "<" ? *left < *right : *left > *right);
}

template <class T>
T understood(const std::optional<T>& value, std::string_view word, std::string_view what) {
    if (!value) throw BadScript{"\"{}\" is not {}", word, what};
    return *value;
}

}  // namespace

// `fewest` and `most` count the words after the command's name. `runLine` checks them first, so
// `run` may use the first `fewest` words without a test.
struct Script::Command {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    void (*run)(Script& script, const Words& words);
};

const Script::Command Script::commands[] = {
    {"launch", 0, 0, [](Script& s, const Words&) { s.session.game().start(); }},
    {"relaunch", 0, 0,
     [](Script& s, const Words&) {
         // The old fingers are forgotten rather than lifted, so no release is posted for them to
         // either launch.
         s.hands.forget();
         s.session.relaunch();
     }},
    {"scene", 1, 1,
     [](Script& s, const Words& w) {
         s.letGo();
         s.session.game().loadScene(w[0]);
     }},
    {"wait", 1, 1, [](Script& s, const Words& w) { s.hands.rest(w.frames(0)); }},
    {"tap", 1, 2,
     [](Script& s, const Words& w) { s.hands.tap(w.size() == 1 ? Hands::find(w[0]) : w.point(0)); }},
    {"hold", 2, any,
     [](Script& s, const Words& w) {
         // The last word is the time and those before it are controls: "hold ForwardInput
         // RightLean 0.45" holds two of them for 0.45 seconds.
         s.hands.hold({w.texts.data(), w.size() - 1}, w.frames(w.size() - 1));
     }},
    {"drag", 4, 5,
     [](Script& s, const Words& w) {
         // Four words start with a control's name and five with a point. The target is counted
         // from the end, since it stands before the time either way: at word 1 of four or word 2
         // of five.
         s.hands.drag(w.size() == 4 ? Hands::find(w[0]) : w.point(0), w.point(w.size() - 3),
                      w.frames(w.size() - 1));
     }},
    {"key", 1, 2,
     [](Script& s, const Words& w) {
         s.hands.press(understood(keyNamed(w[0]), w[0], "a key"), w.size() == 2 ? w.frames(1) : 1);
     }},
    {"type", 1, any,
     [](Script& s, const Words& w) { s.hands.type(fmt::format("{}", fmt::join(w.texts, " "))); }},
    {"wheel", 1, 1, [](Script& s, const Words& w) { s.hands.turnWheel(w.number(0)); }},
    {"set", 2, 2, [](Script&, const Words& w) { probe::write(w[0], w[1], w.quoted[1]); }},
    {"call", 1, any, [](Script&, const Words& w) { probe::call(w[0], std::span{w.texts}.subspan(1)); }},
    {"print", 1, 1,
     [](Script& s, const Words& w) {
         const auto value = probe::read(s.session, w[0]);
         if (!value) throw Fault{"{} is not in the scene", w[0]};
         fmt::print("{}\n", *value);
         std::fflush(stdout);  // for a program that reads the lines as they come
     }},
    {"expect", 2, 3, [](Script& s, const Words& w) { s.await(w, 0); }},
    {"until", 2, 4, [](Script& s, const Words& w) { s.until(w); }},
    {"controls", 0, 0, [](Script& s, const Words&) { s.listControls(); }},
    {"shot", 1, 1, [](Script& s, const Words& w) { s.session.game().saveScreenshot(w[0]); }},
    {"monkey", 1, 1, [](Script& s, const Words& w) { s.hands.monkey(w.frames(0), s.chance); }},
    {"run", 1, 1, [](Script& s, const Words& w) { s.runFile(s.nearScript(w[0])); }},
    {"content", 1, 1, [](Script& s, const Words& w) { s.session.overlay(s.nearScript(w[0])); }},
    {"clock", 1, 1,
     [](Script&, const Words& w) { wallClock::set(understood(wallClock::parse(w[0]), w[0], "a time")); }},
    {"size", 1, 1,
     [](Script& s, const Words& w) {
         const auto sides = understood(Session::sizeNamed(w[0]), w[0], "a size such as 1280x720");
         s.session.resize(sides.x, sides.y);
     }},
    {"offline", 0, 0, [](Script& s, const Words&) { s.session.setOffline(true); }},
    {"online", 0, 0, [](Script& s, const Words&) { s.session.setOffline(false); }},
};

// Splits at spaces and tabs outside quotes, and drops the quotes. A # begins a comment only where
// a word would begin: "a #b" gives "a", but "a#b" stays one word.
Script::Words Script::Words::of(std::string_view line) {
    Words words;
    for (line = strings::trim(line); !line.empty() && line[0] != '#'; line = strings::trim(line)) {
        std::string& text = words.texts.emplace_back();
        // Tells whether the word begins with a quote, not whether it has one: a"b c" becomes the
        // word "ab c" and does not count as quoted. `texts` and `quoted` grow together, so an
        // index fits both.
        words.quoted.push_back(line[0] == '"');
        bool inQuotes = false;
        for (; !line.empty() && (inQuotes || (line[0] != ' ' && line[0] != '\t')); line.remove_prefix(1)) {
            if (line[0] == '"') {
                inQuotes = !inQuotes;
            } else {
                text += line[0];
            }
        }
        if (inQuotes) throw BadScript{"a quote is not closed"};
    }
    return words;
}

float Script::Words::number(std::size_t i) const {
    return understood(strings::toFloat(texts[i]), texts[i], "a number");
}

int Script::Words::frames(std::size_t i) const {
    constexpr float aYear = 3.2e7f;
    // The count of frames is cast to an int below, so its size has to be limited first. 3.2e7
    // seconds are about 370 days.
    if (number(i) < 0 || number(i) > aYear) throw BadScript{"\"{}\" is not a duration", texts[i]};
    return static_cast<int>(std::lround(number(i) * frame::perSecond));
}

// Scripts give places as fractions of the screen: 0.5 0.25 on a display of 1280x720 is the pixel
// 640, 180.
Vec2 Script::Words::point(std::size_t i) const { return Vec2{number(i), number(i + 1)} * display::size(); }

void Script::runFile(const fs::path& file) {
    std::ifstream lines{file};
    // Opening a folder as a stream can succeed on Linux, so folders are refused by a test of their
    // own.
    if (!lines || fs::is_directory(file)) throw BadScript{"cannot read {}", file.string()};
    if (files.size() == deepestRun) throw BadScript{"{} runs itself", file.string()};
    // While this file runs it is the last entry, and `nearScript` searches its folder for the
    // paths it names.
    files.push_back(file);
    run(lines, file.string());
    files.pop_back();
}

void Script::run(std::string_view lines, const std::string& name) {
    std::istringstream stream{std::string{lines}};
    run(stream, name);
}

void Script::run(std::istream& lines, const std::string& name) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // `BadScript` is itself a `Fault` and so a std::exception. It has to be caught first, or
        // it would leave here as a plain `Fault` and the exit status would be 1 instead of 2. A
        // nested script gets one such prefix for each file it passes through.
        try {
            runLine(line);
        } catch (const BadScript& problem) {
            throw BadScript{"{}:{}: {}", name, number, problem.what()};
        } catch (const std::exception& failure) {
            throw Fault{"{}:{}: {}", name, number, failure.what()};
        }
    }
}

void Script::runLine(std::string_view line) {
    Words words = Words::of(line);
    if (words.size() == 0) return;
    const auto* command = std::ranges::find(commands, words[0], &Command::name);
    if (command == std::end(commands)) throw BadScript{"there is no command \"{}\"", words[0]};
    // Both lists lose the command's name, so that `w[0]` is the first word after it and `quoted`
    // still matches.
    words.texts.erase(words.texts.begin());
    words.quoted.erase(words.quoted.begin());
    if (words.size() < command->fewest || words.size() > command->most) {
        throw BadScript{"{} cannot take {} words", command->name, words.size()};
    }

    std::vector<std::string> problems;
    try {
        command->run(*this, words);
    } catch (const BadScript&) {
        // Leaves at once, without asking the session for its faults. Another `Fault` is kept
        // instead, to be reported together with them.
        throw;
    } catch (const Fault& failure) {
        problems.emplace_back(failure.what());
    }
    // A fault in the game is the likelier cause, so it comes first.
    const auto faults = session.takeFaults();
    // Shows at most 20 faults: after 25 of them and a failed command the message has 20 faults and
    // then the failure.
    problems.insert(problems.begin(), faults.begin(),
                    faults.begin() + std::min<std::ptrdiff_t>(std::ssize(faults), 20));
    // Faults that the session took up fail the line even if its own command succeeded.
    if (!problems.empty()) throw Fault{"{}", fmt::join(problems, "\n")};
}

void Script::until(const Words& words) {
    // The length of the condition without the time. "until scene Menu 5" has 2 words and a time of
    // 5 seconds; with an unquoted comparison, as in "until timeScale > 0 5", it has 3. A quoted
    // ">" is a wanted value and no comparison.
    const std::size_t length = !words.quoted[1] && isComparison(words[1]) ? 3 : 2;
    if (words.size() < length || words.size() > length + 1)
        throw BadScript{"until cannot take {} words", words.size()};
    Words condition = words;
    // Drops the time, so that `await` finds the wanted value in the last word.
    condition.texts.resize(length);
    await(condition, words.size() > length ? words.frames(length) : usualPatience);
}

// Looks once right away and once more after each of `frames` frames, so 2 gives three looks.
// `expect` passes 0 and fails without letting a frame pass.
void Script::await(const Words& words, int frames) {
    const std::string comparison = words.size() == 3 ? words[1] : "";
    if (words.size() == 3 && !isComparison(comparison))
        throw BadScript{"\"{}\" is not a comparison", comparison};
    for (;; --frames) {
        const auto found = probe::read(session, words[0]);
        // A value that is missing counts as not yet right, so `until` can wait for an object that
        // has still to appear.
        if (found && holds(*found, comparison, words.texts.back())) return;
        if (frames == 0) {
            throw Fault{"expected {} to be {}\"{}\", found {}", words[0], comparison, words.texts.back(),
                        found ? '"' + *found + '"' : "nothing of that name"};
        }
        // This also lifts the fingers that an earlier "hold" left down, so a ride does not go on
        // while the script waits here.
        hands.rest(1);
    }
}

void Script::listControls() {
    for (const auto& [name, position] : controls::list()) {
        // Printed as fractions, in the form that `Words::point` reads. A name with a space gets
        // quotes below, so that it can be pasted into a script as one word.
        const Vec2 fraction = position / display::size();
        fmt::print("{} {:.3f} {:.3f}\n", strings::contains(name, " ") ? '"' + name + '"' : name, fraction.x,
                   fraction.y);
    }
}

/// A path counts from the working folder or, failing that, from the script that names it.
fs::path Script::nearScript(const std::string& path) const {
    // The working folder wins if both places have the file. With no file running there is no
    // script folder to try, so the path stays as it is.
    const fs::path found =
        fs::exists(path) || files.empty() ? fs::path{path} : files.back().parent_path() / path;
    if (!fs::exists(found)) throw BadScript{"cannot find {}", path};
    // An absolute path keeps its meaning if the working folder changes later.
    return fs::absolute(found);
}

}  // namespace ridgerun

/*
 * Turns a level's name into the scripts that load, ride and judge it, for two generations of the
 * game with different buttons and finish checks. The constructor settles world, level and title;
 * world 0 marks an older level, and `generation` picks the matching table for the other methods.
 * `scriptOf` writes a ride as timed lines and `provenMoves` turns such a file back into moves, so
 * the two must keep to one format.
 */
#include "driver/Course.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "driver/BadScript.h"
#include "gameplay/bike/RBike.h"
#include "gameplay/run/GameController.h"
#include "legacy/gameplay3d/Finishblast.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "platform/base/Strings.h"
#include "platform/physics2d/Physics2D.h"

namespace ridgerun {
namespace {

constexpr int firstRaceWorld = 3;
constexpr int lastWorld = 5;
/// The level page's limit; a race world repeats its tracks to fill it.
constexpr int levelsPerWorld = 15;
constexpr int lastOlderLevel = 13;

constexpr Course::Generation current{
    .forward = "ForwardInput",
    .backward = "BackwardInput",
    .leanBack = "LeftLean",
    .leanForward = "RightLean",
    .opening = "",
    .verdict = "expect GameController.isLevelCompleted true\nexpect RBike.holded 0\n",
    .gravity = physics2d::gravity,
    .keepsLean = true,
};

// `provenMoves` looks for exactly this opening in the ride files. If it changes and the files do
// not, their "tap Skip" line is refused as no line of a proof ride.
constexpr Course::Generation older{
    .forward = "Accel",
    .backward = "Brake",
    .leanBack = "Left",
    .leanForward = "Right",
    .opening = "wait 0.3\ntap Skip\n",
    .verdict = "expect Finishblast.isfinished true\nexpect Motorcycle_Controller.crash false\n",
    .gravity = 8,
    .keepsLean = false,
};

}  // namespace

Course::Course(std::string_view levelName) {
    const auto halves = strings::split(levelName, '-');
    const bool isOld = halves.front() == "old";
    // A word that is no number becomes 0, which the check below refuses as a world. World 0 is
    // thus left to the older levels alone.
    world = isOld ? 0 : strings::toInt(halves.front()).value_or(0);
    // A name without exactly two halves gets level 0 and fails below, as "2" does.
    level = halves.size() == 2 ? strings::toInt(halves.back()).value_or(0) : 0;
    const bool isListed =
        isOld ? level <= lastOlderLevel : world >= 1 && world <= lastWorld && level <= levelsPerWorld;
    if (level < 1 || !isListed) {
        throw BadScript{"\"{}\" is not a level such as 2-07 or old-11", levelName};
    }
    // Two digits for the level make "2-7" and "2-07" the same title, and so the same ride file.
    title = fmt::format("{}-{:02}", halves.front(), level);
}

bool Course::isRace() const { return world >= firstRaceWorld; }

const Course::Generation& Course::generation() const { return isOlder() ? older : current; }

std::string Course::preamble() const {
    if (isOlder()) return fmt::format("set Menu.Levelnumber {0}\nscene LEVEL{0}\n", level);
    // `levelToLoad` is one less than `SelectedLevel`: for "2-07" the lines set world 2, level 7
    // and 6 to load.
    return fmt::format(
        "set Menu_Kovrin.IsMultiPlayer {}\nset SelectWorld_KN.selectedWorld {}\n"
        "set LevelSelection_Kovrin.SelectedLevel {}\nset LevelsManager.levelToLoad {}\nscene 1GamePlay\n",
        isRace(), world, level, level - 1);
}

std::string Course::verdict() const {
    const std::string_view finish = generation().verdict;
    if (!isOlder()) return std::string{finish};
    // The last older level ends in a scene of its own. `until` gives either scene 5 seconds to
    // come.
    return fmt::format("{}until scene {} 5\n", finish,
                       level == lastOlderLevel ? "Gamewin" : "NewLevelComplete");
}

std::vector<std::string> Course::buttonsOf(Move move) const {
    const Generation& names = generation();
    std::vector<std::string> buttons;
    // A zero adds no button, so a move at rest gives an empty list, which `scriptOf` writes as
    // "wait".
    if (move.throttle != 0) buttons.emplace_back(move.throttle > 0 ? names.forward : names.backward);
    if (move.lean != 0) buttons.emplace_back(move.lean > 0 ? names.leanForward : names.leanBack);
    return buttons;
}

// Undoes `buttonsOf`. If both buttons of a pair are listed, the later one counts.
Move Course::moveOf(std::span<const std::string_view> buttons) const {
    const Generation& names = generation();
    Move move;
    for (const std::string_view button : buttons) {
        if (button == names.forward || button == names.backward) {
            move.throttle = button == names.forward ? 1 : -1;
        } else if (button == names.leanForward || button == names.leanBack) {
            move.lean = button == names.leanForward ? 1 : -1;
        } else {
            throw BadScript{"\"{}\" is not a riding button", button};
        }
    }
    return move;
}

std::string Course::scriptOf(const Ride& ride) const {
    std::string script = fmt::format("# Found by: build/ridesearch {}\n{}", title, generation().opening);
    const auto moments = ride.moments();
    // Joins neighbouring equal moves into one line: five in a row become a single "hold" of five
    // times `secondsPerMove`. `end` always gets past `first`, since a move equals itself, so the
    // loop moves on.
    for (std::size_t first = 0, end = 0; first < moments.size(); first = end) {
        while (end < moments.size() && moments[end].move == moments[first].move) ++end;
        const auto buttons = buttonsOf(moments[first].move);
        const std::string command =
            buttons.empty() ? "wait" : fmt::format("hold {}", fmt::join(buttons, " "));
        script += fmt::format("{} {:.2f}\n", command, static_cast<float>(end - first) * Ride::secondsPerMove);
    }
    return script;
}

std::vector<Move> Course::provenMoves() const {
    std::ifstream file{rideFile()};
    if (!file) throw BadScript{"{} has no proof ride", title};
    std::string script{std::istreambuf_iterator<char>{file}, {}};
    // Cuts away the opening and all that stands before it. Its wait and tap belong to no move of
    // the ride.
    const std::size_t opening = script.find(generation().opening);
    if (opening != std::string::npos) script.erase(0, opening + generation().opening.size());

    std::vector<Move> moves;
    std::istringstream lines{script};
    for (std::string line; std::getline(lines, line);) {
        const auto words = strings::words(line);
        if (words.empty() || words.front().starts_with('#')) continue;
        const auto seconds = strings::toFloat(words.back());
        if ((words.front() != "wait" && words.front() != "hold") || !seconds)
            throw BadScript{"{}: \"{}\" is not a line of a proof ride", rideFile().string(), line};
        // The words between the command and the duration are the buttons; "wait 0.45" has none and
        // gives a move at rest. A line of one word has failed already, because that word cannot be
        // both a command and a number, so the size less 2 cannot wrap around.
        const Move move = moveOf(std::span{words}.subspan(1, words.size() - 2));
        // The file has only two decimals, so the quotient is seldom whole. Rounding to the nearest
        // gets back the count, where cutting off could lose a move.
        moves.insert(moves.end(), static_cast<std::size_t>(std::lround(*seconds / Ride::secondsPerMove)),
                     move);
    }
    return moves;
}

bool Course::isFinished() const {
    return isOlder() ? *Finishblast::isfinished : *GameController::isLevelCompleted;
}

bool Course::hasCrashed() const {
    if (isOlder()) return Motorcycle_Controller::crash;
    // Gives false while there is no bike. A bike that is regenerating still counts as crashed,
    // even if `holded` is back to riding.
    return RBike::obj && (RBike::obj->holded != RBike::riding || RBike::obj->isRegenerating);
}

}  // namespace ridgerun

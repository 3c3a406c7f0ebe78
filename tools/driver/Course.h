#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "driver/Ride.h"

namespace ridgerun {

/// A level as its proof ride names it, "2-07" or "old-11", and the scripts that begin and end a ride of it.
class Course {
public:
    /// What the two generations of the game do differently.
    struct Generation {
        std::string_view forward, backward, leanBack, leanForward;
        std::string_view opening;  ///< The first lines of every ride.
        std::string_view verdict;  ///< The lines that pass after a clean finish.
        float gravity;
        bool keepsLean;  ///< A lean or throttle lasts until every finger is lifted.
    };

    /// Throws `BadScript` for anything but a level's name.
    explicit Course(std::string_view levelName);

    const std::string& name() const { return title; }
    bool isOlder() const { return world == 0; }
    bool isRace() const;
    const Generation& generation() const;
    std::filesystem::path rideFile() const { return "tests/rides/" + title + ".play"; }

    /// The lines that load it.
    std::string preamble() const;
    /// The lines that pass after a clean finish; an older level must also reach its result scene.
    std::string verdict() const;
    std::vector<std::string> buttonsOf(Move move) const;
    /// Throws `BadScript` for a name that is no riding button.
    Move moveOf(std::span<const std::string_view> buttons) const;
    /// The ride as playtest lines.
    std::string scriptOf(const Ride& ride) const;
    /// The moves of the proof ride, read back from its file, countdown included.
    std::vector<Move> provenMoves() const;

    // These look at the loaded scene.

    bool isFinished() const;
    bool hasCrashed() const;

private:
    std::string title;
    int world = 0;
    int level = 0;
};

}  // namespace ridgerun

#pragma once

#include <vector>

#include "ridesearch/Attempt.h"

namespace ridgerun {

/// How much a level forgives a thumb that is a little early or late, judged on a ride that finishes it.
/// A change of buttons is a press or a release; moving one changes the lengths of the holds on either side.
class Rating {
public:
    /// A thumb is this many moves early or late, at most, when one change is tried alone.
    static constexpr int widestShift = 3;
    /// Rides of each kind of thumb. Each change is a move early or late with the thumb's chance.
    static constexpr int ridesPerThumb = 48;
    static constexpr float sloppy = 0.5f;
    static constexpr float careful = 0.125f;

    struct Result {
        int sloppyFinishes = 0;  ///< Of `ridesPerThumb`.
        int carefulFinishes = 0;
        int narrowest = 2 * widestShift + 1;  ///< Moves: the fewest timings of one change that finish.
        Vec2 narrowestAt{};                   ///< Where the bike is, shortly before that change.
        int changes = 0;
    };

    /// `moves` is the whole ride, countdown included; `start` stands where the bike may first go, and is not
    /// played.
    Rating(Attempt& start, std::vector<Move> moves, int jobsAtOnce);

    Result run();

private:
    /// Each change moved by its entry of `shifts`, in moves. A thumb is late or early, but never skips a
    /// press or a release, so every hold keeps at least one move.
    /// A shift that `carries` moves every later change with it.
    std::vector<Move> shifted(const std::vector<int>& shifts, bool carries) const;
    /// Plays on from where the attempt stands, so it belongs in a copy of the process.
    bool playsToTheEnd(const std::vector<Move>& moves);
    /// How many of `ridesPerThumb` finish.
    int finishesWithAThumb(float chanceOfError);
    void findNarrowest(Result& result);

    Attempt& attempt;
    std::vector<Move> proven;
    std::vector<int> changes;  ///< The moves at which the buttons change.
    int firstMove;             ///< The first after the countdown.
    int jobs;
};

}  // namespace ridgerun

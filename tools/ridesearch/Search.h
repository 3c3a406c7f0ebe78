#pragma once

#include "ridesearch/Attempt.h"
#include "ridesearch/Processes.h"

namespace ridgerun {

/// Looks for a ride that finishes. It keeps one leading ride, and round by round branches off it shortly
/// before its end, with a pilot who has whims; the longer nothing gets further, the earlier it branches.
/// The result depends on the seed and not on the number of jobs.
class Search {
public:
    struct Effort {
        int tries = 3000;
        int jobs = 2;
        int seed = 1;
    };

    struct Result {
        Ride ride;  ///< One that finishes, or else the one that got furthest.
        int tries = 0;
    };

    /// `start` itself is not played: copies of the process are.
    Search(Attempt& start, Effort allowed)
        : attempt(start), effort(allowed), firstMove(start.ride().length) {}

    Result run();

private:
    static constexpr int triesPerRound = 12;

    struct Progress {
        Ride leader;
        Result best;
        int fruitlessRounds = 0;
        std::array<Ride, triesPerRound> round;
    };

    bool isOver() const;
    int earliestBranch() const;
    void searchFromHere();
    void followLeaderTo(int move);
    void playRound();
    void judgeRound();

    Attempt& attempt;
    Effort effort;
    int firstMove;
    processes::Shared<Progress> progress;
};

}  // namespace ridgerun

#include "ridesearch/Search.h"

#include <algorithm>

#include "ridesearch/Pilot.h"

namespace ridgerun {
namespace {

// How far before the leader's end a round may branch, in moves.
constexpr int narrowestWindow = 12;
constexpr int wideningPerRound = 2;
constexpr int whimGrowth = 5;

/// After this many rounds without gain the leader is taken to be in a dead end, and is dropped.
constexpr int roundsToDeadEnd = 36;
/// A snapshot is kept this many moves before the window, so that a round need not replay the whole ride.
constexpr int snapshotLead = 15;
constexpr float realGain = 1.5f;

float meritOf(const Ride& ride) {
    constexpr float finishing = 1e4f;
    constexpr float costOfAMove = 0.02f;
    if (ride.end == Ride::End::finished) return finishing - static_cast<float>(ride.length);
    return ride.all[static_cast<std::size_t>(ride.furthest)].position.x -
           costOfAMove * static_cast<float>(ride.furthest);
}

}  // namespace

Search::Result Search::run() {
    processes::inCopy([&] {
        Pilot{attempt}.rideOn();
        progress->leader = attempt.ride();
        progress->best = {attempt.ride(), 1};
    });
    searchFromHere();
    return progress->best;
}

bool Search::isOver() const {
    return progress->best.ride.end == Ride::End::finished || progress->best.tries >= effort.tries;
}

int Search::earliestBranch() const {
    const int window = narrowestWindow + wideningPerRound * progress->fruitlessRounds;
    return std::max(firstMove, progress->leader.furthest - window);
}

/// Returns when the search needs to go back further than this process stands.
void Search::searchFromHere() {
    const int here = attempt.ride().length;
    while (!isOver() && earliestBranch() >= here) {
        processes::inCopy([&] {
            if (earliestBranch() - here <= 2 * snapshotLead) return playRound();
            followLeaderTo(earliestBranch() - snapshotLead);
            searchFromHere();
        });
    }
}

void Search::followLeaderTo(int move) {
    while (attempt.ride().length < move)
        attempt.play(progress->leader.moments()[attempt.ride().moments().size()].move);
}

void Search::playRound() {
    Random chance{static_cast<std::uint64_t>(effort.seed) << 32 |
                  static_cast<std::uint64_t>(progress->best.tries)};
    const int earliest = earliestBranch();
    const int latest =
        std::max(earliest, std::min(progress->leader.furthest + 3, progress->leader.length - 1));
    std::array<int, triesPerRound> branches{};
    for (int& branch : branches) branch = chance.integer(earliest, latest + 1);
    std::ranges::sort(branches);

    // Short whims come first, so that a ride dawdles only where it must.
    const int longestWhim = whimGrowth * (progress->fruitlessRounds + 1);
    processes::Copies copies{effort.jobs};
    for (std::size_t i = 0; i < branches.size(); ++i) {
        followLeaderTo(branches[i]);
        Random whims{chance.next()};
        copies.start([&] {
            Pilot pilot{attempt};
            pilot.followWhims(whims, longestWhim);
            pilot.rideOn();
            progress->round[i] = attempt.ride();
        });
    }
    copies.finish();
    judgeRound();
}

void Search::judgeRound() {
    Progress& state = *progress;
    state.best.tries += triesPerRound;
    const Ride& winner = *std::ranges::max_element(state.round, {}, meritOf);
    if (meritOf(winner) > meritOf(state.best.ride)) state.best.ride = winner;

    const float gain = meritOf(winner) - meritOf(state.leader);
    state.fruitlessRounds = gain > realGain ? 0 : state.fruitlessRounds + 1;
    if (gain > 0) state.leader = winner;
    if (state.fruitlessRounds > roundsToDeadEnd) {
        state.leader = state.round.front();
        state.fruitlessRounds = 0;
    }
}

}  // namespace ridgerun

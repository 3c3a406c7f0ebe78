/*
 * Takes a ride known to finish and measures how it fares when its button changes come early or
 * late. The constructor finds the changes after the countdown, shifted() builds a list of moves
 * with other timings, and playsToTheEnd() rides such a list from wherever `attempt` stands. Test
 * rides run in copies of the process, which leave the parent's attempt where it was and report
 * through shared memory. findNarrowest() does move the parent's attempt forward, so run() calls it
 * last.
 */
#include "ridesearch/Rating.h"

#include <algorithm>

#include "platform/base/Random.h"
#include "ridesearch/Processes.h"

namespace ridgerun {
namespace {

/// A ride that is late at its end may need a little more of its last hold.
constexpr int movesOfGrace = 20;
// One slot for each shift from -3 to 3. A shift's slot is the shift plus `widestShift`, so 0 sits
// in slot 3.
constexpr std::size_t shiftCount = 2 * Rating::widestShift + 1;

}  // namespace

Rating::Rating(Attempt& start, std::vector<Move> moves, int jobsAtOnce)
    : attempt(start), proven(std::move(moves)), firstMove(start.ride().length), jobs(jobsAtOnce) {
    const auto countdown =
        std::span{proven}.first(std::min(proven.size(), static_cast<std::size_t>(firstMove)));
    // Equal sizes mean that the ride is empty or ends within the countdown. Past this test
    // `proven` has at least one move, which shifted() needs for `proven.front()`.
    if (countdown.size() == proven.size() ||
        std::ranges::any_of(countdown, [](Move move) { return move != Move{}; }))
        throw Fault{"the proof ride of {} presses a button before the bike may go", attempt.course().name()};
    for (std::size_t move = std::max(countdown.size(), std::size_t{1}); move < proven.size(); ++move) {
        if (proven[move] != proven[move - 1]) changes.push_back(static_cast<int>(move));
    }
}

Rating::Result Rating::run() {
    Result result{.changes = static_cast<int>(changes.size())};
    processes::Shared<bool> isProven;
    processes::inCopy([&] { *isProven = playsToTheEnd(proven); });
    if (!*isProven) throw Fault{"the proof ride of {} no longer finishes", attempt.course().name()};
    result.sloppyFinishes = finishesWithAThumb(sloppy);
    result.carefulFinishes = finishesWithAThumb(careful);
    findNarrowest(result);
    return result;
}

std::vector<Move> Rating::shifted(const std::vector<int>& shifts, bool carries) const {
    std::vector<int> places(changes.size());
    int earliest = firstMove;
    int carried = 0;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // With changes at 100 and 110 and shifts of 2 and 0, the places are 102 and 110; if the
        // shift carries, they are 102 and 112.
        carried = carries ? carried + shifts[i] : shifts[i];
        // A change that is pushed against the next one moves that one on: 100 and 101 with shifts
        // of 1 and 0 become 101 and 102.
        places[i] = std::max(earliest, changes[i] + carried);
        earliest = places[i] + 1;
    }

    std::vector<Move> moves(
        static_cast<std::size_t>(std::max(1, static_cast<int>(proven.size()) + (carries ? carried : 0))));
    std::size_t passed = 0;
    for (std::size_t move = 0; move < moves.size(); ++move) {
        while (passed < places.size() && places[passed] <= static_cast<int>(move)) ++passed;
        moves[move] = passed == 0 ? proven.front() : proven[static_cast<std::size_t>(changes[passed - 1])];
    }
    return moves;
}

bool Rating::playsToTheEnd(const std::vector<Move>& moves) {
    const auto isOpen = [&] { return attempt.ride().end == Ride::End::open; };
    for (auto move = static_cast<std::size_t>(attempt.ride().length); move < moves.size() && isOpen(); ++move)
        attempt.play(moves[move]);
    for (int grace = 0; grace < movesOfGrace && isOpen(); ++grace) attempt.play(moves.back());
    return attempt.ride().end == Ride::End::finished;
}

int Rating::finishesWithAThumb(float chanceOfError) {
    processes::Shared<std::array<bool, ridesPerThumb>> finished;
    Random chance;
    processes::Copies copies{jobs};
    for (std::size_t ride = 0; ride < ridesPerThumb; ++ride) {
        std::vector<int> shifts(changes.size());
        for (int& shift : shifts) {
            const float draw = chance.real();
            // With a chance of 0.5, a draw below 0.25 is early, one from there up to 0.5 is late,
            // and the rest are on time.
            shift = draw < chanceOfError / 2 ? -1 : draw < chanceOfError ? 1 : 0;
        }
        copies.start([&] { (*finished)[ride] = playsToTheEnd(shifted(shifts, false)); });
    }
    copies.finish();
    return static_cast<int>(std::ranges::count(*finished, true));
}

void Rating::findNarrowest(Result& result) {
    processes::Shared<std::array<std::array<bool, shiftCount>, Ride::mostMoves>> finished;
    if (changes.size() > finished->size())
        throw Fault{"the proof ride of {} is too long", attempt.course().name()};
    std::vector<Vec2> places;
    processes::Copies copies{jobs};
    for (std::size_t change = 0; change < changes.size(); ++change) {
        // The changes ascend, so the attempt can serve them all by going forward. For a change at
        // 200 it stops after 197 moves, the last point before the earliest shift could make a
        // difference.
        const int branch = std::max(attempt.ride().length, changes[change] - widestShift);
        while (attempt.ride().length < branch)
            attempt.play(proven[static_cast<std::size_t>(attempt.ride().length)]);
        places.push_back(attempt.ride().last().position);
        (*finished)[change][widestShift] = true;
        for (std::size_t timing = 0; timing < shiftCount; ++timing) {
            const int shift = static_cast<int>(timing) - widestShift;
            if (shift == 0) continue;
            std::vector<int> shifts(changes.size());
            shifts[change] = shift;
            // A thumb may take its cue from the clock or from where the bike is; in the second case the
            // rest of the ride follows the change.
            copies.start([&] {
                processes::Shared<bool> byClock;
                // Played in a further copy, so that the attempt still stands at the branch if the
                // second way has to be tried.
                processes::inCopy([&] { *byClock = playsToTheEnd(shifted(shifts, false)); });
                (*finished)[change][timing] = *byClock || playsToTheEnd(shifted(shifts, true));
            });
        }
    }
    copies.finish();

    for (std::size_t change = 0; change < changes.size(); ++change) {
        const auto& timings = (*finished)[change];
        const auto centre = timings.begin() + widestShift;
        // Measures the unbroken run of finishes around the unshifted ride. If slots 0 to 6 hold
        // yes, no, yes, yes, yes, no, yes, the search back stops at 1 and `base()` gives 2, the
        // search onward stops at 5, and the width is 3.
        const auto first = std::find(std::make_reverse_iterator(centre), timings.rend(), false).base();
        const auto end = std::find(centre, timings.end(), false);
        const int width = static_cast<int>(end - first);
        // Of equally narrow changes the first one stays.
        if (width >= result.narrowest) continue;
        result.narrowest = width;
        result.narrowestAt = places[change];
    }
}

}  // namespace ridgerun

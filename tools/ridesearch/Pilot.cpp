/*
 * Chooses the buttons for each move of an Attempt, by random whims or by steady riding. What is
 * wanted is put as a Wish, and follow() has moveFor() work out fresh buttons before every move,
 * unless the wish names a move itself. It plays nothing more once the ride has ended. The steady
 * rides end it themselves when patience runs out.
 */
#include "ridesearch/Pilot.h"

#include <algorithm>
#include <cmath>

namespace ridgerun {
namespace {

constexpr int usualPatience = 27;  // Moves without getting further; a loop or a carrier needs fewer.
constexpr int longPatience = 80;
constexpr int longestWait = 55;

constexpr float crawl = 1.5f;
constexpr float speedMargin = 1;
constexpr float lookAheadSeconds = 0.25f;
constexpr float airMargin = 14;  // Degrees.
constexpr float wheelieMargin = 30;

std::int8_t signBeyond(float value, float margin) { return value > margin ? 1 : value < -margin ? -1 : 0; }

}  // namespace

void Pilot::followWhims(Random& chance, int longest) {
    const auto anySign = [&] { return static_cast<std::int8_t>(chance.integer(-1, 2)); };
    const auto anyPitch = [&] { return chance.real(-45, 45); };
    const auto movesUpTo = [&](int most) { return chance.integer(1, std::min(most, longest) + 1); };
    for (int whims = chance.integer(1, 4); whims > 0; --whims) {
        const int percent = chance.integer(0, 100);
        if (percent < 15) {
            follow({.move = Move{anySign(), anySign()}}, movesUpTo(5));
        } else if (percent < 30) {
            // The same draw also picks the lean: 16 gives 1 and 17 gives -1.
            follow({.move = Move{1, static_cast<std::int8_t>(percent % 2 == 0 ? 1 : -1)}}, movesUpTo(6));
        } else if (percent < 45) {
            follow({.pitch = anyPitch()}, movesUpTo(20));
        } else if (percent < 70) {
            follow({.speed = chance.real(2, 16), .pitch = anyPitch() / 2}, movesUpTo(30));
        } else if (percent < 88) {
            stop(longest);
            follow({.move = Move{}}, movesUpTo(longestWait));
        } else if (percent < 96) {
            follow({.move = Move{}}, movesUpTo(longestWait / 2));
        } else {
            follow({.speed = -8}, movesUpTo(30));
        }
    }
}

void Pilot::rideOn() { followToTheEnd({}, usualPatience); }

void Pilot::holdThrottle() { followToTheEnd({.move = Move{.throttle = 1}}, longPatience); }

void Pilot::follow(const Wish& wish, int moves) {
    for (; moves > 0 && isOpen(); --moves) attempt.play(wish.move.value_or(moveFor(wish)));
}

void Pilot::followToTheEnd(const Wish& wish, int patience) {
    const Ride& ride = attempt.ride();
    // Patience counts from the later of this start and the furthest place. With the furthest at 50
    // and a patience of 27, the ride is given up at length 77.
    const int start = ride.length;
    while (isOpen() && ride.length - std::max(start, ride.furthest) < patience) follow(wish, 1);
    if (isOpen()) attempt.giveUp();
}

// Rolling backwards counts as stopped. `crawl` must stay above `speedMargin`, or the throttle
// would rest at 0 between the two and the moves would run out without braking.
void Pilot::stop(int moves) {
    for (; moves > 0 && attempt.ride().last().velocity.x > crawl; --moves) {
        follow({.speed = 0}, 1);
    }
}

Move Pilot::moveFor(const Wish& wish) const {
    const Moment& now = attempt.ride().last();
    const float course = glm::degrees(std::atan2(now.velocity.y, now.velocity.x));
    // Looks a little ahead: pitch 20 with a spin of 40 degrees a second is taken as 30.
    const float pitch = now.pitch + now.spin * lookAheadSeconds;

    Move move{.throttle = signBeyond(wish.speed - now.velocity.x, speedMargin)};
    if (now.airborne) {
        move.lean = signBeyond(turnBetween(wish.pitch.value_or(course / 3), pitch), airMargin);
    } else if (now.velocity.x > crawl && turnBetween(course, now.pitch) > wheelieMargin) {
        move.lean = 1;
    }

    const Move before = lingering();
    // A press that still works must be let go for one move before it can change. After lean 1, a
    // wish for -1 gives an empty move now and -1 on the next.
    const bool mustLetGo = (before.lean != 0 && before.lean != move.lean) ||
                           (before.throttle != 0 && before.throttle != move.throttle);
    return mustLetGo ? Move{} : move;
}

Move Pilot::lingering() const {
    Move sum;
    if (!attempt.course().generation().keepsLean) return sum;
    const auto moments = attempt.ride().moments();
    // An idle move releases everything, so the walk back stops there. Until then the latest press
    // on each axis counts, even if a later move left that axis at 0.
    for (auto moment = moments.rbegin(); moment != moments.rend() && moment->move != Move{}; ++moment) {
        if (sum.throttle == 0) sum.throttle = moment->move.throttle;
        if (sum.lean == 0) sum.lean = moment->move.lean;
    }
    return sum;
}

}  // namespace ridgerun

#pragma once

#include <optional>

#include "platform/base/Random.h"
#include "ridesearch/Attempt.h"

namespace ridgerun {

/// A rider who cannot see the track: flat out, levelling the bike in the air, unless a whim says otherwise.
class Pilot {
public:
    explicit Pilot(Attempt& ridden) : attempt(ridden) {}

    /// Tries a few things at random: a pace, a stop, a wait, an angle in the air, a press of any buttons.
    /// None lasts more than `longest` moves.
    void followWhims(Random& chance, int longest);
    /// Until the ride ends or gets no further.
    void rideOn();
    /// The same with nothing but the throttle.
    void holdThrottle();

private:
    struct Wish {
        float speed = 100;
        std::optional<float> pitch{};  ///< In the air; left out, it follows the flight a little.
        std::optional<Move> move{};    ///< Overrides the other two.
    };

    void follow(const Wish& wish, int moves);
    void followToTheEnd(const Wish& wish, int patience);
    void stop(int moves);
    Move moveFor(const Wish& wish) const;
    /// What the bike still does from earlier presses.
    Move lingering() const;
    bool isOpen() const { return attempt.ride().end == Ride::End::open; }

    Attempt& attempt;
};

}  // namespace ridgerun

#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/base/Math.h"
#include "platform/time/Frame.h"

namespace ridgerun {

/// What the two thumbs hold.
struct Move {
    std::int8_t throttle = 0;  ///< 1 forwards, -1 backwards.
    std::int8_t lean = 0;      ///< 1 forwards, -1 back.

    bool operator==(const Move&) const = default;
};

/// The bike at the end of a move.
struct Moment {
    Move move;
    Vec2 position{};
    Vec2 velocity{};
    float pitch = 0;  ///< Degrees; positive is nose up.
    float spin = 0;   ///< Degrees a second.
    bool airborne = false;
};

/// One try at a level. It holds no pointers, so that processes can share it.
struct Ride {
    /// The shortest press that a thumb can be asked for.
    static constexpr int framesPerMove = 9;
    static constexpr float secondsPerMove = framesPerMove * frame::step;
    static constexpr int mostMoves = 1000;

    enum class End { open, finished, crashed, stuck, missedCoin };

    std::span<const Moment> moments() const { return {all.data(), static_cast<std::size_t>(length)}; }
    const Moment& last() const { return moments().back(); }
    float seconds() const { return static_cast<float>(length) * secondsPerMove; }

    std::array<Moment, mostMoves> all{};
    int length = 0;
    End end = End::open;
    int furthest = 0;  ///< The moment that was furthest right, on its wheels and not about to crash.
    int coins = 0;
};

}  // namespace ridgerun

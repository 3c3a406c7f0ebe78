#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/input/Input.h"

/// The one way in for input, used alike by a window and by a script.
namespace ridgerun::input {

/// The poster's own name for a finger, from its going down to its coming up. Negative ones are
/// taken by the fingers that stand in for keys and the wheel.
using FingerId = std::int64_t;
constexpr FingerId pinchFingers[] = {-1, -2};
constexpr FingerId firstKeyFinger = -3;  ///< The others count downwards.

struct FingerDown {
    FingerId id = 0;
    Vec2 position{};  ///< Pixels from the bottom left.
    TouchSource source = TouchSource::Hand;
};
struct FingerMove {
    FingerId id = 0;
    Vec2 position{};
};
struct FingerUp {
    FingerId id = 0;
    bool cancelled = false;
};
/// The mouse moved with no button down.
struct Hover {
    Vec2 position{};
};
struct KeyDown {
    Key key = Key::Escape;
};
struct KeyUp {
    Key key = Key::Escape;
};
struct TextTyped {
    std::string text;
};
/// Positive notches spread the fingers.
struct WheelTurn {
    float notches = 0;
};
/// Lets go of every finger and key.
struct FocusLost {};

using Event =
    std::variant<FingerDown, FingerMove, FingerUp, Hover, KeyDown, KeyUp, TextTyped, WheelTurn, FocusLost>;

/// Queues an event for the next frame. A release that would hide its own press waits one frame
/// more, and so does everything behind it.
void post(Event event);

/// The frame's first step: turns the queued events into this frame's touches and keys, and hands the
/// touches to what lies under them.
void beginFrame();

}  // namespace ridgerun::input

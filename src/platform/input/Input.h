#pragma once

#include <span>
#include <string>

#include "platform/base/Math.h"
#include "platform/input/Key.h"

namespace ridgerun {

enum class TouchPhase { Began, Moved, Still, Ended, Cancelled };

/// What put a finger on the screen.
enum class TouchSource {
    Hand,   ///< A real finger, or the mouse with its left button down.
    Key,    ///< A held key that is bound to a control.
    Wheel,  ///< One of the two fingers that the mouse wheel pinches with; it presses nothing.
};

/// One finger in one frame. It is listed once more, as ended or cancelled, when it has left.
struct Touch {
    int finger = 0;   ///< The lowest number that was free when it came down.
    Vec2 position{};  ///< Pixels from the bottom left.
    Vec2 delta{};     ///< Movement since the last frame.
    TouchPhase phase = TouchPhase::Began;
    TouchSource source = TouchSource::Hand;

    bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// The player's input in the current frame. A press always lasts at least one frame.
namespace input {

/// Oldest first.
std::span<const Touch> touches();

/// The pointer is the mouse or the first finger; pixels from the bottom left.
Vec2 pointer();
bool pointerPressed();  ///< It went down in this frame.
bool pointerHeld();
bool pointerReleased();  ///< It came up in this frame.
/// True while the pointer is a mouse that moves with no button down.
bool pointerHovers();

bool keyPressed(Key key);  ///< It went down in this frame, and no reader has taken the press.
bool keyHeld(Key key);
bool keyReleased(Key key);  ///< It came up in this frame.
/// Whether the key went down in this frame; if so, readers after this one see no press. Bindings to
/// controls have read their keys by then.
bool takeKeyPress(Key key);

inline bool backPressed() { return keyPressed(Key::Escape); }

/// The UTF-8 text typed in this frame, with '\b' for each press or repeat of backspace.
const std::string& typedText();

}  // namespace input
}  // namespace ridgerun

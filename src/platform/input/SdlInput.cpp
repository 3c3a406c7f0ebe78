/*
 * Translates SDL's events into the program's own and posts them, keeping no state between calls.
 * Positions become pixels from the bottom left, and key codes become `Key` values. Mouse presses
 * and touches both turn into fingers, told apart by id, so the code behind the queue need not know
 * the device.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/input/Events.h"
#include "platform/render/Display.h"

namespace ridgerun::input {
namespace {

constexpr FingerId mouseFinger = 0;

// Gives 1 up to 2^32, clear of the mouse's 0 and of the negative ids used for keys and the wheel.
FingerId idOf(const SDL_TouchFingerEvent& finger) { return 1 + (finger.fingerId & 0xFFFFFFFF); }

/// From fractions of the window, y downwards.
Vec2 toPixels(Vec2 share) { return Vec2{share.x, 1 - share.y} * display::size(); }

/// The mouse counts in the window's own units, which are not pixels on a dense screen.
Vec2 mouseAt(Uint32 windowId, int x, int y) {
    glm::ivec2 size{display::size()};
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    // The half aims at the middle of a unit. In a window of 800 by 600 units shown on 1600 by 1200
    // pixels, (399, 299) becomes (799, 601).
    return toPixels((Vec2{x, y} + 0.5f) / Vec2{size});
}

std::optional<Key> keyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return static_cast<Key>(code - SDL_SCANCODE_A);
    switch (code) {
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    default: return std::nullopt;
    }
}

void postKey(const SDL_KeyboardEvent& event) {
    const auto key = keyAt(event.keysym.scancode);
    if (!key) return;
    if (event.state == SDL_RELEASED) return post(KeyUp{*key});
    if (!event.repeat) return post(KeyDown{*key});
    // The first '\b' comes from the `KeyDown` itself, so only repeats are posted as text.
    if (key == Key::Backspace) post(TextTyped{"\b"});
}

// SDL repeats each touch as a mouse event; these two drop the copies.

void postButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = mouseAt(event.windowID, event.x, event.y);
    if (event.state == SDL_PRESSED) return post(FingerDown{mouseFinger, position});
    post(FingerUp{mouseFinger});
    // A release carries no position. The hover brings the pointer to where the button came up, one
    // frame later if the release was the pointer's.
    post(Hover{position});
}

void postMotion(const SDL_MouseMotionEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    const Vec2 position = mouseAt(event.windowID, event.x, event.y);
    // After focus is lost with the button down, these moves name a finger that has been let go,
    // and they are dropped until the next press.
    if (event.state & SDL_BUTTON_LMASK) return post(FingerMove{mouseFinger, position});
    post(Hover{position});
}

}  // namespace

void postFromSdl(const SDL_Event& event) {
    // Only binds a reference; the union member is read in the finger cases alone.
    const SDL_TouchFingerEvent& finger = event.tfinger;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return postButton(event.button);
    case SDL_MOUSEMOTION: return postMotion(event.motion);
    case SDL_MOUSEWHEEL: return post(WheelTurn{event.wheel.preciseY});
    case SDL_FINGERDOWN: return post(FingerDown{idOf(finger), toPixels({finger.x, finger.y})});
    case SDL_FINGERMOTION: return post(FingerMove{idOf(finger), toPixels({finger.x, finger.y})});
    case SDL_FINGERUP: return post(FingerUp{idOf(finger)});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return postKey(event.key);
    case SDL_TEXTINPUT: return post(TextTyped{event.text.text});
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) post(FocusLost{});
    }
}

}  // namespace ridgerun::input

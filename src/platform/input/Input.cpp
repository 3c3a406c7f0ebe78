/*
 * Keeps the input state that the reader functions report for the current frame, and the queue that
 * feeds it. `post` only appends; `startFrame` clears what lasted one frame, and `takeEvents` then
 * applies events in order until one is refused. A refusal means that applying the event now would
 * hide something this frame must still show, so it stays at the front and holds back those behind
 * it.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <vector>

#include "platform/base/PerLaunch.h"
#include "platform/input/Events.h"
#include "platform/input/Queue.h"

namespace ridgerun::input {
namespace {

std::size_t indexOf(Key key) { return static_cast<std::size_t>(key); }

/// Each `take` applies one event, or returns false to leave it for the next frame.
struct State {
    std::deque<Event> events;

    std::vector<Touch> touches;
    std::vector<FingerId> ids;  ///< One for each touch.

    std::optional<FingerId> pointerFinger;
    Vec2 pointer{};
    bool pressed = false;
    bool released = false;
    bool hovers = false;

    std::bitset<keyCount> keysHeld, keysPressed, keysReleased;
    std::bitset<keyCount> keysTaken;  ///< Presses that a reader has taken for itself.
    std::string typed;
    float wheel = 0;

    Touch* find(FingerId id) {
        const auto found = std::ranges::find(ids, id);
        return found == ids.end() ? nullptr : &touches[static_cast<std::size_t>(found - ids.begin())];
    }

    // Touches that ended in this frame still hold their numbers. With 0 and 2 listed, the result
    // is 1.
    int freeNumber() const {
        int number = 0;
        while (std::ranges::find(touches, number, &Touch::finger) != touches.end()) ++number;
        return number;
    }

    /// The mouse must stay the pointer while the other hand holds a key.
    bool becomesPointer(TouchSource source) {
        if (source == TouchSource::Wheel) return false;
        // `find` is not null here: `take(FingerUp)` resets the pointer's finger before
        // `startFrame` drops its touch, so a finger that is set is still listed.
        return !pointerFinger ||
               (source == TouchSource::Hand && find(*pointerFinger)->source == TouchSource::Key);
    }

    bool take(const FingerDown& down) {
        // A second press of a finger that is down is dropped. One that ended in this frame must
        // leave the list first, so its new press waits.
        if (const Touch* touch = find(down.id)) return touch->isDown();
        if (becomesPointer(down.source)) {
            pointerFinger = down.id;
            pointer = down.position;
            pressed = true;
            hovers = false;
        }
        touches.push_back({.finger = freeNumber(), .position = down.position, .source = down.source});
        ids.push_back(down.id);
        return true;
    }

    bool take(const FingerMove& move) {
        Touch* touch = find(move.id);
        if (!touch || !touch->isDown() || touch->position == move.position) return true;
        // The touch must be seen for one frame at the place where it began.
        if (touch->phase == TouchPhase::Began) return false;
        // Several moves add up: from x 0 to 3 to 5 in one frame gives a delta of 5.
        touch->delta += move.position - touch->position;
        touch->position = move.position;
        touch->phase = TouchPhase::Moved;
        if (pointerFinger == move.id) pointer = move.position;
        return true;
    }

    bool take(const FingerUp& up) {
        Touch* touch = find(up.id);
        if (!touch || !touch->isDown()) return true;
        // A tap whose press and release arrive together thus spans two frames.
        if (touch->phase == TouchPhase::Began) return false;
        touch->phase = up.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
        if (pointerFinger == up.id) {
            pointerFinger.reset();
            released = true;
        }
        return true;
    }

    bool take(const Hover& hover) {
        if (released) return false;  // The release is read at the pointer.
        if (pointerFinger) return true;
        pointer = hover.position;
        hovers = true;
        return true;
    }

    bool take(const KeyDown& down) {
        const std::size_t key = indexOf(down.key);
        if (keysHeld[key]) return true;
        // A frame shows a key's press or its release, not both, so a quick second press waits.
        if (keysReleased[key]) return false;
        keysHeld[key] = keysPressed[key] = true;
        if (down.key == Key::Backspace) typed += '\b';
        return true;
    }

    bool take(const KeyUp& up) {
        const std::size_t key = indexOf(up.key);
        if (keysPressed[key]) return false;
        if (keysHeld[key]) keysReleased[key] = true;
        keysHeld[key] = false;
        return true;
    }

    bool take(const TextTyped& text) {
        typed += text.text;
        return true;
    }

    bool take(const WheelTurn& turn) {
        wheel += turn.notches;
        return true;
    }

    bool take(const FocusLost&) {
        bool done = true;
        // `&=` does not stop early, so each finger and key is tried even after a refusal. The
        // event is then tried again next frame, when those already let go change nothing.
        for (const FingerId id : ids) done &= take(FingerUp{id, true});
        for (int key = 0; key < keyCount; ++key) done &= take(KeyUp{static_cast<Key>(key)});
        return done;
    }
};

PerLaunch<State> state;

}  // namespace

std::span<const Touch> touches() { return state->touches; }

Vec2 pointer() { return state->pointer; }
bool pointerPressed() { return state->pressed; }
bool pointerHeld() { return state->pointerFinger.has_value(); }
bool pointerReleased() { return state->released; }
bool pointerHovers() { return state->hovers; }

bool keyPressed(Key key) { return state->keysPressed[indexOf(key)] && !state->keysTaken[indexOf(key)]; }

bool takeKeyPress(Key key) {
    if (!keyPressed(key)) return false;
    // Only the press is hidden; `keyHeld` and `keyReleased` still report the key.
    state->keysTaken.set(indexOf(key));
    return true;
}
bool keyHeld(Key key) { return state->keysHeld[indexOf(key)]; }
bool keyReleased(Key key) { return state->keysReleased[indexOf(key)]; }

const std::string& typedText() { return state->typed; }

void post(Event event) { state->events.push_back(std::move(event)); }

void queue::startFrame() {
    State& now = state;
    // Backwards, because each erasure shifts the later touches down. Both lists lose the same
    // index and so stay paired.
    for (auto i = std::ssize(now.touches) - 1; i >= 0; --i) {
        if (now.touches[static_cast<std::size_t>(i)].isDown()) continue;
        now.touches.erase(now.touches.begin() + i);
        now.ids.erase(now.ids.begin() + i);
    }
    for (Touch& touch : now.touches) {
        touch.phase = TouchPhase::Still;
        touch.delta = {};
    }
    now.pressed = now.released = false;
    now.keysPressed.reset();
    now.keysTaken.reset();
    now.keysReleased.reset();
    now.typed.clear();
    now.wheel = 0;
}

void queue::takeEvents() {
    // The conditions for a refusal are cleared in `startFrame` alone, so a second call in the same
    // frame stops at the same event, and fingers posted meanwhile wait behind it.
    const auto take = [](const auto& event) { return state->take(event); };
    while (!state->events.empty() && std::visit(take, state->events.front())) state->events.pop_front();
}

float queue::wheelNotches() { return state->wheel; }

}  // namespace ridgerun::input

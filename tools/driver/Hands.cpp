/*
 * Turns gestures into posted input events and lets frames pass between them, so that a press and
 * its release do not fall into the same frame. `held` maps a control's name to the finger that
 * `hold` left on it. Taps, drags and keys first lift those fingers through `rest(0)`, while typing
 * and the wheel post their event and lift them afterwards.
 */
#include "driver/Hands.h"

#include <algorithm>

#include "driver/Session.h"
#include "platform/input/Controls.h"
#include "platform/render/Display.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

constexpr int tapFrames = 3;

}  // namespace

Vec2 Hands::find(std::string_view control) {
    const controls::Location location = controls::locate(control);
    if (!location.reachable()) throw Fault{"\"{}\" is {}", control, location.obstacle};
    return location.position;
}

void Hands::tap(Vec2 position) { drag(position, position, tapFrames); }

void Hands::drag(Vec2 from, Vec2 to, int frames) {
    rest(0);
    const input::FingerId finger = nextFinger++;
    input::post(input::FingerDown{finger, from});
    session.passFrames(1);
    // With 3 frames the moves go to 1/3, 2/3 and the whole of the way, so the last one is at `to`.
    // A tap has equal ends and posts no moves. One frame more passes after the finger goes down
    // and one after it goes up.
    for (int frame = 1; frame <= frames; ++frame) {
        if (from != to) input::post(input::FingerMove{finger, blend(from, to, float(frame) / float(frames))});
        session.passFrames(1);
    }
    input::post(input::FingerUp{finger});
    session.passFrames(1);
}

void Hands::press(Key key, int frames) {
    rest(0);
    input::post(input::KeyDown{key});
    // Even a duration of 0 leaves one frame between the key's down and up.
    session.passFrames(std::max(frames, 1));
    input::post(input::KeyUp{key});
    session.passFrames(1);
}

void Hands::type(std::string text) {
    input::post(input::TextTyped{std::move(text)});
    rest(1);
}

void Hands::turnWheel(float notches) {
    input::post(input::WheelTurn{notches});
    rest(frame::perSecond / 2);
}

void Hands::hold(std::span<const std::string> controls, int frames) {
    // Lifts only the fingers whose control is no longer wanted. Those named again stay down
    // without a new event, so a press can run on through several holds.
    std::erase_if(held, [&](const auto& finger) {
        const bool stays = std::ranges::find(controls, finger.first) != controls.end();
        if (!stays) input::post(input::FingerUp{finger.second});
        return !stays;
    });
    for (const std::string& control : controls) {
        if (held.contains(control)) continue;
        // Looked up before anything is stored, so a control that cannot be reached throws without
        // leaving an entry in `held`.
        const Vec2 position = find(control);
        input::post(input::FingerDown{held[control] = nextFinger++, position});
    }
    session.passFrames(frames);
}

void Hands::monkey(int frames, Random& chance) {
    while (frames > 0 && !application::hasQuit()) {
        const int before = frame::count();
        monkeyAround(chance);
        rest(chance.integer(1, frame::perSecond / 2));
        // Gestures take different times, so the frames that really passed are subtracted. The last
        // gesture is not cut short and may run past the total.
        frames -= frame::count() - before;
    }
}

void Hands::monkeyAround(Random& chance) {
    const auto anywhere = [&] { return Vec2{chance.real(), chance.real()} * display::size(); };
    const auto anyOf = [&](const auto& choices) {
        return choices[chance.integer(0, int(std::size(choices)))];
    };
    const auto controls = controls::list();
    // The empty list is tested first, because `anyOf` would index into it.
    const Vec2 place = controls.empty() || chance.real() < 0.15f ? anywhere() : anyOf(controls).position;
    const int frames = chance.integer(1, 2 * frame::perSecond);
    constexpr Key keys[] = {Key::Up, Key::Up, Key::Up, Key::Down, Key::Left, Key::Right, Key::Escape};

    // The limits add up: of 100 numbers, 60 tap, 8 press for longer in one place, 12 drag, 15
    // press a key, 3 turn the wheel and 2 type a number.
    const int percent = chance.integer(0, 100);
    if (percent < 60) return tap(place);
    if (percent < 68) return drag(place, place, frames);
    if (percent < 80) return drag(place, anywhere(), frames / 2);
    if (percent < 95) return press(anyOf(keys), frames);
    if (percent < 98) return turnWheel(chance.real(-3, 3));
    type(std::to_string(chance.integer(0, 1'000'000)));
}

}  // namespace ridgerun

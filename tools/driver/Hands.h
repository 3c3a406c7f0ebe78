#pragma once

#include <map>
#include <span>
#include <string>

#include "platform/base/Random.h"
#include "platform/input/Events.h"

namespace ridgerun {

class Session;

/// A player's fingers. Each gesture posts real input events and lets the frames pass that it takes.
/// Positions are pixels from the bottom left.
class Hands {
public:
    explicit Hands(Session& device) : session(device) {}

    /// Throws a `Fault` if the control is hidden, off screen or covered.
    static Vec2 find(std::string_view control);

    void tap(Vec2 position);
    void drag(Vec2 from, Vec2 to, int frames);
    void press(Key key, int frames);
    void type(std::string text);
    void turnWheel(float notches);

    /// Leaves the fingers down, so that the next hold can keep them. Any other gesture lifts them.
    void hold(std::span<const std::string> controls, int frames);
    void rest(int frames) { hold({}, frames); }
    /// After a new launch, in which no finger is down.
    void forget() { held.clear(); }

    /// Random taps, drags and keys, mostly on controls.
    void monkey(int frames, Random& chance);

private:
    void monkeyAround(Random& chance);

    Session& session;
    std::map<std::string, input::FingerId> held;
    input::FingerId nextFinger = 1;
};

}  // namespace ridgerun

#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Something that a finger works. It gets the touches on its area and on the graphics below it.
/// Points are pixels from the bottom left.
class Widget : public Behaviour {
public:
    virtual void press(Vec2 /*point*/) {}
    virtual void drag(Vec2 /*point*/) {}
    /// `completed` is false when the finger slid off, was cancelled or went on to scroll.
    virtual void release(bool /*completed*/) {}

    /// Widgets work under and on whatever has paused the game.
    bool runsWhilePaused() const final { return true; }

    /// When false it still stops touches, but ignores them.
    bool interactable = true;
};

}  // namespace ridgerun

#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A page of the older menu. It hears of every press, even while it is off the screen, and tests its own
/// buttons.
class TapPage : public Behaviour {
public:
    /// In pixels from the bottom left. Every button under the point acts.
    virtual void BtnClicks(Vec2 position) = 0;

protected:
    void onUpdate() override {
        if (input::pointerPressed()) BtnClicks(input::pointer());
    }
};

}  // namespace ridgerun

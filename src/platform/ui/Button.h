#pragma once

#include <functional>

#include "platform/scene/Binding.h"
#include "platform/ui/Widget.h"

namespace ridgerun {

/// Clicks when a finger is lifted from it. Whatever is drawn on and below its object lights up under
/// the mouse, sinks when pressed and turns grey when the button is not `interactable`.
class Button final : public Widget {
public:
    static void describe(Schema<Button>& schema);

    /// Sets what is heard at the click of every button that is not `silent`, for this launch.
    static void setClickSound(std::function<void()> play);

    void press(Vec2 point) override;
    void release(bool completed) override;

    /// From 0 at rest to 1 fully pressed.
    float sink() const { return sunk; }

    Binding onClick;
    Event<> clicked;  ///< For handlers added in code; raised after `onClick`.
    bool silent = false;
    bool reacts = true;  ///< False keeps its looks still, for a backdrop that takes a tap.

private:
    void onUpdate() override;
    void onDisable() override;

    bool pressed = false;
    float sunk = 0;
};

}  // namespace ridgerun

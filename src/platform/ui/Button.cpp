#include "platform/ui/Button.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Button> registration{"Button"};

/// Shares of the full depth for each frame: a one-frame tap must show, and the way back be seen.
constexpr float sinkSpeed = 0.7f;
constexpr float riseSpeed = 0.14f;

PerLaunch<std::function<void()>> clickSound;

}  // namespace

void Button::describe(Schema<Button>& schema) {
    schema.field("onClick", &Button::onClick)
        .field("interactable", &Button::interactable)
        .field("silent", &Button::silent)
        .field("reacts", &Button::reacts);
}

void Button::setClickSound(std::function<void()> play) { clickSound = std::move(play); }

void Button::press(Vec2) { pressed = true; }

void Button::release(bool completed) {
    // Only the first of two fingers clicks.
    if (!std::exchange(pressed, false) || !completed) return;
    if (!silent && *clickSound) (*clickSound)();
    onClick();
    clicked.raise();
}

void Button::onUpdate() { sunk = clamp01(sunk + (pressed ? sinkSpeed : -riseSpeed)); }

void Button::onDisable() {
    pressed = false;
    sunk = 0;
}

}  // namespace ridgerun

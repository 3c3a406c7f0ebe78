#pragma once

#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/sprites/Affine.h"

namespace ridgerun {
class Behaviour;
class SpriteBatch;
}  // namespace ridgerun

/// The frame's side of the GUI. The pass runs every tick and only notes what to draw, so a game without
/// drawing behaves the same.
namespace ridgerun::gui {

/// Something in the last pass that takes presses.
struct Control {
    /// A control is the same from frame to frame when its behaviour asks for it in the same place in line.
    struct Id {
        Ref<Behaviour> owner{};
        int number = -1;

        bool operator==(const Id&) const = default;
    };

    Id id{};
    std::string name{};
    Rect rect{};
    Affine toScreen{};

    bool contains(Vec2 screenPoint) const {
        return !toScreen.isFlat() && rect.contains(toScreen.undo(screenPoint));
    }
    Rect bounds() const { return toScreen.bounds(rect); }
};

/// Calls every behaviour's `onGui`.
void runPass();
void draw(SpriteBatch& batch);

const std::vector<Control>& controls();
/// The topmost, or null.
const Control* controlAt(Vec2 screenPoint);

}  // namespace ridgerun::gui

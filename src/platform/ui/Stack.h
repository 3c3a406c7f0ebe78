#pragma once

#include <vector>

#include "platform/sprites/SpriteBatch.h"

namespace ridgerun {
class Canvas;
class Object;
}  // namespace ridgerun

namespace ridgerun::ui {

/// An active interface object as it lies on the screen.
struct Shown {
    Object* object = nullptr;
    Rect area{};  ///< In its own space.
    SpriteBatch::Pen pen{};
    bool onOverlay = false;
};

/// Everything on the screen canvases at this moment, from the bottom up. For use on the spot.
class Stack {
public:
    /// The button of the `hovered` object lights up.
    explicit Stack(const Object* hovered = nullptr);

    /// The topmost object that takes a touch there, or null.
    const Shown* at(Vec2 screenPoint) const;
    const Shown* find(const Object& object) const;

    enum class Level { ordinary, overlay };
    void draw(SpriteBatch& batch, Level level) const;

private:
    std::vector<Shown> all;
};

/// Draws the world canvases, each as the topmost camera that sees its layer shows it.
void drawWorldCanvases(SpriteBatch& batch);

}  // namespace ridgerun::ui

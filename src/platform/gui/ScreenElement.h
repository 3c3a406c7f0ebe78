#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tintable.h"

namespace ridgerun {

class SpriteBatch;

/// Drawn straight on the screen: its object's world x and y are fractions of the screen from the
/// bottom left, and a higher world z lies on top.
class ScreenElement : public Component, public Tintable {
public:
    /// Draws the live ones, lowest first.
    static void drawAll(SpriteBatch& batch);

    /// In pixels from the bottom left.
    virtual Rect screenRect() const = 0;
    /// Looks at the rectangle alone: a hidden or covered element is hit all the same.
    bool hitTest(Vec2 screenPoint) const { return screenRect().contains(screenPoint); }

    virtual void draw(SpriteBatch& batch) const = 0;

    Color tint() const override { return color; }
    void setTint(Color tint) override { color = tint; }

    Color color{1, 1, 1, 1};

protected:
    /// The object's position in pixels.
    Vec2 screenPosition() const;

private:
    void onEnable() final;
    void onDisable() final;
};

}  // namespace ridgerun

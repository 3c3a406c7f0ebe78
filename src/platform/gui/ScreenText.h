#pragma once

#include <string>

#include "platform/gui/ScreenElement.h"
#include "platform/sprites/Affine.h"
#include "platform/sprites/Looks.h"

namespace ridgerun {

/// A text on the screen. `size` is in pixels, and `align` says which point of it stands at its position.
class ScreenText final : public ScreenElement, public TextLook {
public:
    static void describe(Schema<ScreenText>& schema);

    Rect screenRect() const override;
    void draw(SpriteBatch& batch) const override;

    std::string text;
    Vec2 pixelOffset{0};
    /// Makes every length one on a screen 1280 pixels wide, for a text that no behaviour sizes.
    bool fitted = false;

private:
    Affine toScreen() const;
};

}  // namespace ridgerun

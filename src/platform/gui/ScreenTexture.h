#pragma once

#include <memory>
#include <string>

#include "platform/gui/ScreenElement.h"
#include "platform/sprites/PictureFit.h"

namespace ridgerun {

class Texture;

/// A picture on the screen, with an optional icon and caption that grow and shrink with it.
class ScreenTexture final : public ScreenElement {
public:
    static void describe(Schema<ScreenTexture>& schema);

    Rect screenRect() const override;
    void draw(SpriteBatch& batch) const override;

    std::shared_ptr<Texture> texture;
    PictureFit fit = PictureFit::stretch;
    Rect pixelInset{};  ///< The rectangle, from the object's position; y upwards.
    /// Lets the object's scale widen the rectangle about its middle, in fractions of the screen.
    bool scaled = false;
    bool control = false;  ///< Marks one that some behaviour hit-tests, so that tools can list it.

    std::string glyph;
    std::string caption;
    float captionSize = 0.42f;  ///< In heights of the rectangle.
    Color captionColor{1, 1, 1, 1};
};

}  // namespace ridgerun

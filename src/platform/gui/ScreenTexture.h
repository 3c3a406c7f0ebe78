#pragma once

#include <functional>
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

    /// Sizes the rectangle for the screen from the one that the content laid out: `rule` gives `pixelInset`
    /// from that, now and again whenever the screen's size changes. The laid-out rectangle is the one that
    /// `pixelInset` held at the first call, so that a second call replaces the rule and does not fit twice.
    void fitBy(std::function<Rect(Rect laidOut)> rule);
    /// The rectangle that the content laid out, before any fit.
    Rect laidOutInset() const { return fitRule ? laidOut : pixelInset; }
    /// Fits again every texture that has a rule and was last fitted for another size of screen.
    static void refitAll();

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

private:
    std::function<Rect(Rect)> fitRule;
    Rect laidOut{};
    Vec2 fittedFor{0};  ///< The screen's size at the last fit.
};

}  // namespace ridgerun

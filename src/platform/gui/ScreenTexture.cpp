/*
 * Draws a picture, an icon and a caption inside one rectangle, which hit tests use as well. The
 * rectangle comes from `pixelInset`, which a fit rule may recompute from the laid-out one when the
 * size of the screen changes.
 */
#include "platform/gui/ScreenTexture.h"

#include "platform/base/PerLaunch.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/scene/Object.h"
#include "platform/scene/Schema.h"
#include "platform/sprites/Font.h"
#include "platform/sprites/Paint.h"
#include "platform/sprites/SpriteBatch.h"
#include "platform/sprites/Typeset.h"

namespace ridgerun {
namespace {

const Registration<ScreenTexture> registration{"ScreenTexture"};

constexpr Color pressedTint{0.72f, 0.72f, 0.72f, 1};

// In heights of the rectangle.
constexpr float iconSize = 0.62f;
constexpr float iconGap = 0.1f;
constexpr float sideMargin = 0.2f;
constexpr float shadowDrop = 0.025f;

/// Those with a fit rule, active or not: a hidden one is shown later at the size of the screen of then.
PerLaunch<std::vector<Ref<ScreenTexture>>> fittedTextures;

}  // namespace

void ScreenTexture::describe(Schema<ScreenTexture>& schema) {
    schema.field("texture", &ScreenTexture::texture)
        .field("fit", &ScreenTexture::fit)
        .field("color", &ScreenTexture::color)
        .field("pixelInset", &ScreenTexture::pixelInset)
        .field("scaled", &ScreenTexture::scaled)
        .field("control", &ScreenTexture::control)
        .field("glyph", &ScreenTexture::glyph)
        .field("caption", &ScreenTexture::caption)
        .field("captionSize", &ScreenTexture::captionSize)
        .field("captionColor", &ScreenTexture::captionColor);
}

void ScreenTexture::fitBy(std::function<Rect(Rect laidOut)> rule) {
    // Only the first rule saves the rectangle and joins the list, so a texture is listed once
    // however often its rule is replaced.
    if (!fitRule) {
        laidOut = pixelInset;
        fittedTextures->push_back(*this);
    }
    fitRule = std::move(rule);
    fittedFor = display::size();
    pixelInset = fitRule(laidOut);
}

void ScreenTexture::refitAll() {
    // Nothing takes a texture off the list when it goes, so dead references are dropped here
    // before the loop follows them.
    std::erase_if(*fittedTextures, [](const Ref<ScreenTexture>& texture) { return !texture; });
    const Vec2 screen = display::size();
    for (const Ref<ScreenTexture>& texture : *fittedTextures) {
        if (texture->fittedFor == screen) continue;
        texture->fittedFor = screen;
        texture->pixelInset = texture->fitRule(texture->laidOut);
    }
}

Rect ScreenTexture::screenRect() const {
    const Vec2 corner = screenPosition() + pixelInset.corner();
    // Half of the growth goes to each side: a scale of 0.5 on a screen 1280 wide adds 320 pixels
    // left and right.
    const Vec2 growth = scaled ? Vec2{object().scale()} * display::size() : Vec2{0};
    return grown({corner.x, corner.y, pixelInset.width, pixelInset.height}, growth / 2.0f);
}

void ScreenTexture::draw(SpriteBatch& batch) const {
    const Rect rect = screenRect();
    // Most of an older screen waits out of sight, and its pictures need not even be made yet.
    const Rect seen = overlap(rect, {0, 0, display::size().x, display::size().y});
    if (seen.width <= 0 || seen.height <= 0) return;
    const bool pressed = control && input::pointerHeld() && rect.contains(input::pointer());
    batch.pen.tint = pressed ? color * pressedTint : color;
    if (texture) {
        const bool covers = fit == PictureFit::cover;
        const Rect whole = fit == PictureFit::stretch ? rect : paint::fitted(texture->size(), rect, covers);
        paint::picture(batch, *texture, {whole, covers ? rect : whole});
    }

    // The icon and the caption stand side by side in the middle.
    const float icon = glyph.empty() ? 0 : iconSize * std::min(rect.width, rect.height);
    // The width that the icon takes from the caption. The gap counts only when there is a caption
    // to part it from.
    const float lead = icon > 0 && !caption.empty() ? icon + iconGap * rect.height : icon;
    const TextLook look{.font = Font::load("label"),
                        .size = captionSize * rect.height,
                        .shrink = true,
                        .shadow = {0, -shadowDrop * rect.height}};
    // In a rectangle 300 by 100 with both icon and caption, the icon is 62, the gap 10 and the
    // lead 72. Each side loses 20 + 36, leaving 56 to 244, and the shift by 36 makes that 92 to
    // 280: a margin of 20 at both ends, with the lead at the left.
    Rect room = grown(rect, {-sideMargin * std::min(rect.width / 2, rect.height) - lead / 2, 0});
    room.x += lead / 2;

    // Measured with the same look and room as the caption painted below, so that the icon stands
    // right beside it even after the text has shrunk.
    const float left = Typeset{caption, look, room}.bounds.x - lead;
    if (icon > 0)
        paint::icon(batch, {left + icon / 2, rect.centre().y}, icon, Font::iconNamed(glyph), captionColor);
    paint::text(batch, room, caption, look, captionColor);
}

}  // namespace ridgerun

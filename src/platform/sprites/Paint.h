#pragma once

#include <string_view>

#include "platform/sprites/Looks.h"

namespace ridgerun {
class SpriteBatch;
class Texture;
}  // namespace ridgerun

/// The shapes that every kind of interface is made of. Rectangles are in the pen's space, y upwards.
namespace ridgerun::paint {

void panel(SpriteBatch& batch, Rect rect, const PanelLook& look, Color color, Portion portion = {});

/// What shows of a picture: the whole of it lies over `whole`, and `window` cuts a piece out.
struct Cutout {
    Rect whole{};
    Rect window = whole;
    float radius = 0;
    float slant = 0;
    Portion portion{};
};
void picture(SpriteBatch& batch, const Texture& texture, const Cutout& cutout, Color color = {});

void text(SpriteBatch& batch, Rect rect, std::string_view text, const TextLook& look, Color color);
/// `character` comes from `Font::iconNamed`; `weight` thickens it by that share of its size.
void icon(SpriteBatch& batch, Vec2 centre, float size, char32_t character, Color color, float weight = 0);

/// The largest rectangle of a picture's proportions in the middle of `room`; with `covering`, the smallest
/// that hides all of it.
Rect fitted(Vec2 pictureSize, Rect room, bool covering = false);

}  // namespace ridgerun::paint

/*
 * Draws one glyph of the icon font in the middle of an area. The name is looked up when it is set,
 * so drawing needs only the stored character, where 0 means nothing to draw.
 */
#include "platform/ui/Icon.h"

#include "platform/scene/Schema.h"
#include "platform/sprites/Font.h"
#include "platform/sprites/Paint.h"

namespace ridgerun {
namespace {

const Registration<Icon> registration{"Icon"};

}  // namespace

void Icon::describe(Schema<Icon>& schema) {
    schema.inherit<Graphic>()
        .property("glyph", &Icon::glyph, &Icon::setGlyph)
        .field("size", &Icon::size)
        .field("weight", &Icon::weight)
        .field("shadow", &Icon::shadow)
        .field("shadowColor", &Icon::shadowColor);
}

void Icon::setGlyph(std::string name) {
    // The lookup comes before the move, which would leave `name` without its text.
    character = name.empty() ? 0 : Font::iconNamed(name);
    glyphName = std::move(name);
}

void Icon::draw(SpriteBatch& batch, Rect area) const {
    if (!character) return;
    const float side = size > 0 ? size : std::min(area.width, area.height);
    // Drawn first, so that the icon covers its shadow.
    if (shadow != Vec2{0}) paint::icon(batch, area.centre() + shadow, side, character, shadowColor, weight);
    paint::icon(batch, area.centre(), side, character, color, weight);
}

}  // namespace ridgerun

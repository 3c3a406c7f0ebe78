/*
 * Draws a string through the shared text painter, handing over the component itself as the text
 * look and its inherited colour.
 */
#include "platform/ui/Text.h"

#include "platform/sprites/LookFields.h"
#include "platform/sprites/Paint.h"

namespace ridgerun {
namespace {

const Registration<Text> registration{"Text"};

}  // namespace

void Text::describe(Schema<Text>& schema) {
    schema.inherit<Graphic>().field("text", &Text::text);
    describeTextLook(schema);
}

void Text::draw(SpriteBatch& batch, Rect area) const { paint::text(batch, area, text, *this, color); }

}  // namespace ridgerun

/*
 * Draws a text at its object's place on the screen and measures it through the same transform, so
 * that what is hit matches what is seen.
 */
#include "platform/gui/ScreenText.h"

#include "platform/render/Display.h"
#include "platform/sprites/LookFields.h"
#include "platform/sprites/Paint.h"
#include "platform/sprites/SpriteBatch.h"
#include "platform/sprites/Typeset.h"

namespace ridgerun {
namespace {

const Registration<ScreenText> registration{"ScreenText"};

constexpr float designWidth = 1280;

}  // namespace

void ScreenText::describe(Schema<ScreenText>& schema) {
    schema.field("text", &ScreenText::text)
        .field("color", &ScreenText::color)
        .field("pixelOffset", &ScreenText::pixelOffset)
        .field("fitted", &ScreenText::fitted);
    describeTextLook(schema);
}

Affine ScreenText::toScreen() const {
    const float scale = fitted ? display::size().x / designWidth : 1;
    // The offset grows with the text: on a screen 2560 wide a fitted text has scale 2, and an
    // offset of 10 moves it by 20 pixels.
    return {{scale, 0}, {0, scale}, screenPosition() + pixelOffset * scale};
}

Rect ScreenText::screenRect() const { return toScreen().bounds(Typeset{text, *this, {}}.bounds); }

void ScreenText::draw(SpriteBatch& batch) const {
    batch.pen.toScreen = toScreen();
    paint::text(batch, {}, text, *this, color);
}

}  // namespace ridgerun

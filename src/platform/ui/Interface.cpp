/*
 * Builds the stack of screen objects afresh for each draw or touch query, so no list is kept
 * between frames.
 */
#include "platform/ui/Interface.h"

#include "platform/gui/Pass.h"
#include "platform/gui/ScreenElement.h"
#include "platform/input/Input.h"
#include "platform/ui/Stack.h"

namespace ridgerun::ui {

Ref<Object> objectAt(Vec2 point) {
    const Stack stack;
    const Shown* top = stack.at(point);
    return top ? top->object : nullptr;
}

void draw() {
    // The hovered object comes from a first stack; the second needs it to light up the button.
    const Stack stack{input::pointerHovers() ? objectAt(input::pointer()).get() : nullptr};
    SpriteBatch batch;
    drawWorldCanvases(batch);
    stack.draw(batch, Stack::Level::ordinary);
    ScreenElement::drawAll(batch);
    gui::draw(batch);
    stack.draw(batch, Stack::Level::overlay);
    batch.flush();
}

}  // namespace ridgerun::ui

#include "platform/ui/Interface.h"

#include "platform/gui/Pass.h"
#include "platform/gui/ScreenElement.h"
#include "platform/input/Input.h"
#include "platform/ui/Stack.h"

namespace ridgerun::ui {
namespace {

const Object* underMouse() {
    if (!input::pointerHovers()) return nullptr;
    const Stack stack;
    const Shown* top = stack.at(input::pointer());
    return top ? top->object : nullptr;
}

}  // namespace

void draw() {
    const Stack stack{underMouse()};
    SpriteBatch batch;
    drawWorldCanvases(batch);
    stack.draw(batch, Stack::Level::ordinary);
    ScreenElement::drawAll(batch);
    gui::draw(batch);
    stack.draw(batch, Stack::Level::overlay);
    batch.flush();
}

}  // namespace ridgerun::ui

/*
 * Passes a button's press, drag and release on to three bindings, which describe() registers under
 * their names.
 */
#include "editor/tools/HoldButton.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<HoldButton> registration{"HoldButton"};
}

void HoldButton::describe(Schema<HoldButton>& schema) {
    schema.field("onPress", &HoldButton::onPress)
        .field("whileHeld", &HoldButton::whileHeld)
        .field("onRelease", &HoldButton::onRelease);
}

}  // namespace ridgerun

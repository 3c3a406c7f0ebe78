/*
 * Polls the pointer in each update and hands a press, with no test of its own, to the page's
 * `BtnClicks`.
 */
#include "legacy/screens/TapPage.h"

#include "platform/input/Input.h"
#include "platform/scene/Schema.h"

namespace ridgerun {

void TapPage::describe(Schema<TapPage>& schema) { schema.operation("BtnClicks", &TapPage::BtnClicks); }

void TapPage::onUpdate() {
    if (input::pointerPressed()) BtnClicks(input::pointer());
}

}  // namespace ridgerun

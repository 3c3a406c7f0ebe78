/*
 * Ties a button's visibility to the editor's mode: while this object is enabled it listens to two
 * `MainView` events, one showing the button and one hiding it, and on being disabled it removes
 * the same two object-and-method pairs that it added.
 */
#include "editor/tools/SnapSwitch.h"

#include "editor/MainView.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<SnapSwitch> registration{"SnapSwitch"};
}

void SnapSwitch::describe(Schema<SnapSwitch>& schema) {
    schema.field("snapBtn", &SnapSwitch::snapBtn)
        .operation("SnapOnOrOff", &SnapSwitch::SnapOnOrOff)
        .operation("showShapBtn", &SnapSwitch::showShapBtn)
        .operation("hideShapBtn", &SnapSwitch::hideShapBtn);
}

void SnapSwitch::onEnable() {
    MainView::IsEditorModeEvent.add({this, &SnapSwitch::showShapBtn});
    MainView::IsTestingModeEvent.add({this, &SnapSwitch::hideShapBtn});
}

void SnapSwitch::onDisable() {
    MainView::IsEditorModeEvent.remove({this, &SnapSwitch::showShapBtn});
    MainView::IsTestingModeEvent.remove({this, &SnapSwitch::hideShapBtn});
}

}  // namespace ridgerun

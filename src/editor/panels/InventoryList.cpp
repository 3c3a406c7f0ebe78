/*
 * Runs the panel of pieces and turns a tap in the level into a placing. An entry's tap stores
 * `objectNameToCreate` and a variant's tap sets `InventoryObject::objectSelected`;
 * `createAtPointer` needs both before it calls the inventory, and disarms afterwards. The panel
 * and the themes panel close each other through their open events. Hiding raises the close event
 * and not the open one, so the two do not call each other in a circle.
 */
#include "editor/panels/InventoryList.h"

#include "editor/panels/Inventory.h"
#include "editor/panels/InventoryObjTypeList.h"
#include "editor/panels/InventoryObject.h"
#include "editor/panels/InventoryObjectBase.h"
#include "editor/panels/ThemesList.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollBar.h"

namespace ridgerun {
namespace {

const Registration<InventoryList> registration{"InventoryList"};

constexpr float slideValue = 180;
constexpr float placingHeight = 0.7f;  ///< Of the screen; a tap above this places nothing.

/// The variants hang down into the part of the screen where taps place pieces.
bool isOnVariants(Vec2 point) {
    const auto touched = ui::objectAt(point);
    return touched && touched->getUpwards<InventoryObjTypeList>();
}

}  // namespace

void InventoryList::describe(Schema<InventoryList>& schema) {
    schema.inherit<EdgePanel>()
        .field("isOpen", &isOpen)
        .field("objectNameToCreate", &objectNameToCreate)
        .field("inventoryScript", &InventoryList::inventoryScript)
        .field("_scrollBar", &InventoryList::_scrollBar)
        .field("ObjectHintText", &InventoryList::ObjectHintText)
        .field("mee", &mee)
        .operation("ShowInventoryList", &InventoryList::ShowInventoryList)
        .operation("HideInventoryList", &InventoryList::HideInventoryList)
        .operation("ShowObjectHintText", &InventoryList::ShowObjectHintText)
        .operation("OnlyShowHintText", &InventoryList::OnlyShowHintText)
        .operation("HideObjectHintText", &InventoryList::HideObjectHintText)
        .operation("AssignTextures", &InventoryList::AssignTextures);
    describeConstants(schema, {{"slideValue", slideValue}});
    describeReading(schema, "objectNames", [](InventoryList&) {
        return std::vector<std::string>(objectNames.begin(), objectNames.end());
    });
}

void InventoryList::onStart() {
    mee = this;
    // These values are static and outlast the panel, so they are reset here. `ShowInventoryList`
    // below is a toggle and opens the panel only because `isOpen` is false by then.
    isOpen = false;
    objectNameToCreate->clear();
    // Has to come before `AssignTextures`, which expects one item for each name.
    setUp(objectNames.size(), {0, -slideValue});
    after(1, &InventoryList::AssignTextures);
    ThemesList::isThemesOpenEvent.add({this, &InventoryList::HideInventoryList});
    ShowInventoryList();
}

void InventoryList::onDisable() {
    EdgePanel::onDisable();
    // The event is static too. The pair has to match the one added in `onStart`.
    ThemesList::isThemesOpenEvent.remove({this, &InventoryList::HideInventoryList});
}

void InventoryList::AssignTextures() {
    // One index runs through names, items, pictures and captions, so all four must keep the
    // catalogue's order. A list that is too short fails at `at`.
    for (std::size_t k = 0; k < objectNames.size(); ++k) {
        Picture& image = *items.at(k);
        image.texture = inventoryScript->ObjImages.at(k);
        image.object().get<InventoryObjectBase>()->assign(k, inventoryScript->captions.at(k));
    }
    _scrollBar->setValue(0);
}

void InventoryList::ShowInventoryList() {
    // Closing by the toggle keeps an armed piece armed, with its hint, whereas opening disarms it.
    if (isOpen) return close();
    slide(true);
    isInventoryOpenEvent.raise();
    disarm();
    isOpen = true;
}

void InventoryList::HideInventoryList() {
    log::debug("hide Inventory {}", log::flag(isOpen));
    if (!isOpen) return;
    HideObjectHintText();
    close();
}

void InventoryList::close() {
    slide(false);
    isOpen = false;
    isInventoryCloseEvent.raise();
}

void InventoryList::disarm() {
    HideObjectHintText();
    InventoryObject::objectSelected = false;
}

void InventoryList::closeForRide() {
    HideInventoryList();
    // The ride's own buttons are in the part of the screen where a tap places the armed piece.
    disarm();
}

void InventoryList::onUpdate() {
    // The variants are checked at the moment of the press, so the tap that arms a piece does not
    // also place it.
    if (input::pointerPressed() && !isOnVariants(input::pointer())) run(createAtPointer());
}

Routine InventoryList::createAtPointer() {
    // Everything below is read after the wait: the pointer's new position, and whether a piece is
    // still armed. A ride that starts in between has disarmed it, and so has an earlier press that
    // already placed it.
    co_await seconds(0.1f);
    // Height counts from the bottom: on a screen 1000 high, a tap at 650 goes on and one at 750 is
    // dropped, with the piece still armed.
    if (input::pointer().y >= placingHeight * display::size().y) co_return;
    if (!InventoryObject::objectSelected || objectNameToCreate->empty()) co_return;
    inventoryScript->creatObject(objectNameToCreate);
    // Runs after a refused placing as well, so another try needs a new tap on a variant.
    disarm();
}

}  // namespace ridgerun

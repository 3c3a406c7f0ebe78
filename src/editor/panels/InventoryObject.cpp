/*
 * Arms the piece of the entry whose variant was tapped; the entry has stored the piece's name
 * before, and `InventoryList` does the placing.
 */
#include "editor/panels/InventoryObject.h"

#include "editor/panels/InventoryList.h"
#include "editor/tutorial/Tutorialhelp.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<InventoryObject> registration{"InventoryObject"};
}

void InventoryObject::describe(Schema<InventoryObject>& schema) {
    schema.field("objectSelected", &objectSelected)
        .field("objectName", &InventoryObject::objectName)
        .field("objSubIndex", &InventoryObject::objSubIndex)
        .field("inventoryListRef", &InventoryObject::inventoryListRef)
        .operation("selectObject", &InventoryObject::selectObject);
}

void InventoryObject::selectObject() {
    objectSelected = true;
    log::debug("objectSelected  {}", log::flag(objectSelected));
    // Sets the hint instead of toggling it, so tapping the other variant while armed leaves it on.
    inventoryListRef->OnlyShowHintText();
    Tutorialhelp::advance();
}

}  // namespace ridgerun

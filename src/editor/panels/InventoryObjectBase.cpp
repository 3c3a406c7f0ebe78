/*
 * Ties one inventory entry to its piece and drops the variants below it on a tap. `OpenSubTypes`
 * stores the piece's name for the later placing, puts the list back above the entry, then starts
 * the drop and the change of pictures together.
 */
#include "editor/panels/InventoryObjectBase.h"

#include "editor/panels/InventoryList.h"
#include "editor/panels/InventoryObjTypeList.h"
#include "platform/render/Display.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<InventoryObjectBase> registration{"InventoryObjectBase"};

// Where the variants are, from the entry.
constexpr float lifted = 0.5f;
// On a screen 1000 wide, the list rests 500 above the entry and drops to 180 below it.
constexpr float dropped = -0.18f;

}  // namespace

void InventoryObjectBase::describe(Schema<InventoryObjectBase>& schema) {
    schema.field("objectName", &InventoryObjectBase::objectName)
        .field("id", &InventoryObjectBase::id)
        .field("caption", &InventoryObjectBase::caption)
        .field("InvSubObjList", &InventoryObjectBase::InvSubObjList)
        .field("InvObjTypeListRef", &InventoryObjectBase::InvObjTypeListRef)
        .operation("selectObjectName", &InventoryObjectBase::selectObjectName)
        .operation("OpenSubTypes", &InventoryObjectBase::OpenSubTypes)
        .operation("CloseSubTypes", &InventoryObjectBase::CloseSubTypes);
}

void InventoryObjectBase::assign(std::size_t index, std::string title) {
    objectName = InventoryList::objectNames.at(index);
    id = static_cast<int>(index);
    caption->text = std::move(title);
}

void InventoryObjectBase::selectObjectName() { InventoryList::objectNameToCreate = objectName; }

void InventoryObjectBase::OpenSubTypes() {
    selectObjectName();
    // Ends a drop that is still under way, so that the new one starts from the rest position.
    CloseSubTypes();
    tween::moveTo(InvSubObjList, tween::all(pointAbove(dropped)), {.time = 0.5f});
    // The pictures change 0.2 seconds into the drop of half a second.
    run(InvObjTypeListRef->AssignTextures(id, 0.2f));
}

void InventoryObjectBase::CloseSubTypes() {
    // Has to come before the move, or a running tween would carry the list off again.
    tween::stop(InvSubObjList);
    InvSubObjList->setPosition(pointAbove(lifted));
}

Vec3 InventoryObjectBase::pointAbove(float screenWidths) const {
    // Reads the entry's position at each call, so the result follows an entry that has been
    // scrolled.
    return object().position() + screenWidths * display::size().x * yAxis;
}

}  // namespace ridgerun

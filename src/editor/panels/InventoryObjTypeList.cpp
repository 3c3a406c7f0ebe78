/*
 * Fills the two variants below an inventory entry with that entry's pictures. `onStart` makes the
 * second from the pattern, and `AssignTextures` relabels both whenever an entry opens them.
 */
#include "editor/panels/InventoryObjTypeList.h"

#include "editor/panels/EdgePanel.h"
#include "editor/panels/Inventory.h"
#include "editor/panels/InventoryObject.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Picture.h"

namespace ridgerun {
namespace {

const Registration<InventoryObjTypeList> registration{"InventoryObjTypeList"};

constexpr std::array<std::string_view, 2> objectNames{"BoxBiglThin", "BoxSmallThin"};

}  // namespace

void InventoryObjTypeList::describe(Schema<InventoryObjTypeList>& schema) {
    schema.field("gob", &InventoryObjTypeList::gob)
        .field("items", &InventoryObjTypeList::items)
        .field("inventoryRef", &InventoryObjTypeList::inventoryRef)
        .field("mee", &mee)
        .operation("AssignTextures", &InventoryObjTypeList::AssignTextures);
    describeIdle(schema, {"HideInventorySubList", "TestingOpened", "EditorOpened"});
}

void InventoryObjTypeList::onStart() {
    mee = this;
    multiply(*gob, items, objectNames.size());
}

// `index` is the entry's place in the catalogue: 3 shows the two views of "Up1". The pictures
// change only once `delay` has passed, and an index outside the catalogue fails at `at`.
Routine InventoryObjTypeList::AssignTextures(int index, float delay) {
    co_await seconds(delay);
    log::debug("assignTextures to sub types of objects");
    for (std::size_t j = 0; j < objectNames.size(); ++j) {
        Picture& image = *items.at(j);
        image.texture = inventoryRef->variantImages.at(index).at(j);
        InventoryObject& variant = *image.object().get<InventoryObject>();
        // This is only a label for the variant. The piece that gets made is named by
        // `InventoryList::objectNameToCreate`, which the entry has set.
        variant.objectName = objectNames[j];
        variant.objSubIndex = static_cast<int>(j);
    }
}

}  // namespace ridgerun

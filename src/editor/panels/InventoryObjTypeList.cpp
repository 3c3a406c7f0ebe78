#include "editor/panels/InventoryObjTypeList.h"

#include "editor/panels/EdgePanel.h"
#include "editor/panels/InventoryObject.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Picture.h"

namespace ridgerun {
namespace {

const Registration<InventoryObjTypeList> registration{"InventoryObjTypeList"};

constexpr std::array<std::string_view, 2> objectNames{"BoxBiglThin", "BoxSmallThin"};

}  // namespace

void InventoryObjTypeList::INVObjTypes::describe(Schema<INVObjTypes>& schema) {
    schema.field("ObjImages", &INVObjTypes::ObjImages);
}

void InventoryObjTypeList::describe(Schema<InventoryObjTypeList>& schema) {
    schema.field("gob", &InventoryObjTypeList::gob)
        .field("items", &InventoryObjTypeList::items)
        .field("ObjImagesArr", &InventoryObjTypeList::ObjImagesArr);
}

void InventoryObjTypeList::onStart() {
    mee = this;
    multiply(*gob, items, objectNames.size());
}

Routine InventoryObjTypeList::AssignTextures(int index, float delay) {
    co_await seconds(delay);
    log::debug("assignTextures to sub types of objects");
    for (std::size_t j = 0; j < objectNames.size(); ++j) {
        Picture& image = *items.at(j);
        image.texture = ObjImagesArr.at(index).ObjImages.at(j);
        InventoryObject& variant = *image.object().get<InventoryObject>();
        variant.objectName = objectNames[j];
        variant.objSubIndex = static_cast<int>(j);
    }
}

}  // namespace ridgerun

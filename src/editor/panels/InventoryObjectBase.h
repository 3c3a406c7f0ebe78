#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class InventoryObjTypeList;
class Text;

/// One entry of the inventory. A tap drops its variants below it.
class InventoryObjectBase final : public Behaviour {
public:
    static void describe(Schema<InventoryObjectBase>& schema);

    /// Makes it the entry of that piece of the catalogue.
    void assign(std::size_t index, std::string title);

    void selectObjectName();
    void OpenSubTypes();
    void CloseSubTypes();

private:
    /// Above it by that share of the screen's width.
    Vec3 pointAbove(float screenWidths) const;

    std::string objectName;
    int id = 0;
    Ref<Text> caption;
    Ref<Object> InvSubObjList;
    Ref<InventoryObjTypeList> InvObjTypeListRef;
};

}  // namespace ridgerun

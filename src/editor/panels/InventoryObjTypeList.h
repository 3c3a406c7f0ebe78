#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Inventory;
class Picture;

/// The two variants that drop below an inventory entry. Both stand for the same piece.
class InventoryObjTypeList final : public Behaviour {
public:
    static void describe(Schema<InventoryObjTypeList>& schema);

    static inline Ref<InventoryObjTypeList> mee;

    Routine AssignTextures(int index, float delay);

private:
    void onStart() override;

    Ref<Picture> gob;  ///< The first variant, and the pattern of the other.
    std::vector<Ref<Picture>> items;
    Ref<Inventory> inventoryRef;  ///< Has the pictures.
};

}  // namespace ridgerun

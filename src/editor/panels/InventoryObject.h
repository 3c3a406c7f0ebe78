#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class InventoryList;

/// One variant of an inventory entry. A tap arms the entry's piece, so that the next tap in the level places
/// it.
class InventoryObject final : public Behaviour {
public:
    static void describe(Schema<InventoryObject>& schema);

    static inline PerLaunch<bool> objectSelected;  ///< A piece is armed.

    void selectObject();

    std::string objectName;
    int objSubIndex = 0;

private:
    Ref<InventoryList> inventoryListRef;
};

}  // namespace ridgerun

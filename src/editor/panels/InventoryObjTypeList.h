#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Picture;
class Texture;

/// The two variants that drop below an inventory entry. Both stand for the same piece.
class InventoryObjTypeList final : public Behaviour {
public:
    /// The pictures of one entry's variants.
    struct INVObjTypes {
        static void describe(Schema<INVObjTypes>& schema);
        std::vector<std::shared_ptr<Texture>> ObjImages;
    };

    static void describe(Schema<InventoryObjTypeList>& schema);

    static inline Ref<InventoryObjTypeList> mee;

    Routine AssignTextures(int index, float delay);

private:
    void onStart() override;

    Ref<Picture> gob;  ///< The first variant, and the pattern of the other.
    std::vector<Ref<Picture>> items;
    std::vector<INVObjTypes> ObjImagesArr;  ///< In the catalogue's order.
};

}  // namespace ridgerun

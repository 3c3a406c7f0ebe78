#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Texture;

/// Makes pieces at the pointer and hands them to the editor.
class Inventory final : public Behaviour {
public:
    static void describe(Schema<Inventory>& schema);

    static inline PerLaunch<Vec2> point;  ///< Where the last piece was made, until the selection is cleared.
    /// A test ride is on, or a piece is selected. It belongs to `MainView`.
    static inline PerLaunch<bool> IsTestingModeEnabled;

    /// The screen textures of the older editor, which give way while a piece is being placed.
    static void showOlderControls(bool shown);

    /// Makes one of every piece whose name contains `name`.
    void creatObject(std::string name);
    void ApplyRtController(Object& obj, const std::string& name);

    // What the inventory shows for each piece, in the catalogue's order.
    std::vector<std::shared_ptr<Texture>> ObjImages;
    std::vector<std::array<std::shared_ptr<Texture>, 2>> variantImages;  ///< From the side, and from ahead.
    std::vector<std::string> captions;

private:
    /// Takes the pieces' pictures.
    void onCreate() override;

    Ref<Object> inv_Object;  ///< The newest piece.
};

}  // namespace ridgerun

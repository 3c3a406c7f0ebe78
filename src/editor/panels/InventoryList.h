#pragma once

#include <string>

#include "editor/panels/EdgePanel.h"
#include "editor/pieces/Catalogue.h"

namespace ridgerun {

class Inventory;
class ScrollBar;

/// The panel of pieces at the top of the editor. Once a piece is armed, it also watches for the tap that
/// places it.
class InventoryList final : public EdgePanel {
public:
    using isInventoryOpen = Callback<>;
    using isInventoryClose = Callback<>;

    static void describe(Schema<InventoryList>& schema);

    static constexpr const auto& objectNames = catalogue::names;

    static inline Ref<InventoryList> mee;
    static inline PerLaunch<bool> isOpen;
    static inline PerLaunch<std::string> objectNameToCreate;  ///< Of the entry that was tapped last.
    static inline Event<> isInventoryOpenEvent;
    static inline Event<> isInventoryCloseEvent;

    /// Opens it if it is closed, and closes it if it is open.
    void ShowInventoryList();
    void HideInventoryList();

    /// Toggles the hint.
    void ShowObjectHintText() { ObjectHintText->setActive(!ObjectHintText->isActive()); }
    void OnlyShowHintText() { ObjectHintText->setActive(true); }
    void HideObjectHintText() { ObjectHintText->setActive(false); }

private:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void closeForRide() override;

    void AssignTextures();
    void close();
    void disarm();
    Routine createAtPointer();

    Ref<Inventory> inventoryScript;
    Ref<ScrollBar> _scrollBar;
    Ref<Object> ObjectHintText;
};

}  // namespace ridgerun

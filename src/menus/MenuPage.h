#pragma once

#include "menus/AnimatedPage.h"

namespace ridgerun {

class Menu_Kovrin;

/// A page or pop-up of the menu scene. Each time it appears, its first parts drop in, its second parts
/// grow and its third parts fade in.
class MenuPage : public AnimatedPage {
public:
    static void describe(Schema<MenuPage>& schema);

    virtual void Open() { object().setActive(true); }
    virtual void Close() { object().setActive(false); }
    /// Leaves for the main menu.
    void OpenMenu();
    bool isOpen() const { return object().isActiveInScene(); }

protected:
    static constexpr Timing usualDrop{.time = 1.5f};

    explicit MenuPage(float slideDistance = 1000) : AnimatedPage(slideDistance) {}

    void onEnable() override;
    void enter(const Timing& drop, const Timing& growth);

    Ref<Menu_Kovrin> menuScriptRef;
};

}  // namespace ridgerun

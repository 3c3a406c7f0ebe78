/*
 * Gives menu pages a shared entrance and a way back to the main menu. The entrance hangs on
 * onEnable, so it plays however the page is switched on; a derived page overrides onEnable to call
 * enter with other timings.
 */
#include "menus/MenuPage.h"

#include "menus/Menu_Kovrin.h"
#include "platform/scene/Schema.h"

namespace ridgerun {

void MenuPage::describe(Schema<MenuPage>& schema) {
    schema.inherit<AnimatedPage>()
        .field("menuScriptRef", &MenuPage::menuScriptRef)
        .operation("Open", &MenuPage::Open)
        .operation("Close", &MenuPage::Close)
        .operation("OpenMenu", &MenuPage::OpenMenu);
}

void MenuPage::OpenMenu() {
    Close();
    menuScriptRef->Open(0);
}

void MenuPage::onEnable() { enter(usualDrop, {.time = 1, .delay = 0.5f, .stagger = 0.2f}); }

void MenuPage::enter(const Timing& drop, const Timing& growth) {
    slideIn(objectsType1, {0, val}, drop);
    growIn(objectsType2, growth);
    fadeIn(objectsType3, {.time = 1});
}

}  // namespace ridgerun

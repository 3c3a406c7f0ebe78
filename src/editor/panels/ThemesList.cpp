/*
 * Runs the panel of themes and shows the chosen one. `onStart` shows the theme that
 * `Menu::skyboxnumber` names, and later changes come from a thumbnail through `ChangeThemeTo`.
 * Toggling the panel makes the inventory hide, and the inventory's opening hides this panel, so
 * the two are not open together.
 */
#include "editor/panels/ThemesList.h"

#include "editor/EditorScenes.h"
#include "editor/panels/InventoryList.h"
#include "editor/panels/ThemeObject.h"
#include "menus/older/Menu.h"
#include "platform/render/Texture.h"
#include "platform/render/lighting/Sky.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Picture.h"

namespace ridgerun {
namespace {
const Registration<ThemesList> registration{"ThemesList"};

constexpr float slideValue = 160;
}  // namespace

void ThemesList::describe(Schema<ThemesList>& schema) {
    schema.inherit<EdgePanel>()
        .field("isOpen", &isOpen)
        .field("CurrentTheme", &CurrentTheme)
        .field("themes", &ThemesList::themes)
        .field("skybox", &ThemesList::skybox)
        .field("ThemeSkins", &ThemesList::ThemeSkins)
        .field("captions", &ThemesList::captions)
        .field("mee", &mee)
        .operation("ShowThemesList", &ThemesList::ShowThemesList)
        .operation("HideThemesList", &ThemesList::HideThemesList)
        .operation("ChangeThemeTo", &ThemesList::ChangeThemeTo)
        .operation("AssignTextures", &ThemesList::AssignTextures);
    describeConstants(schema, {{"slideValue", slideValue}});
}

void ThemesList::onStart() {
    mee = this;
    isOpen = false;
    CurrentTheme = 0;
    // Makes one item for each theme; `AssignTextures` fills them later and relies on that count.
    setUp(themes.size(), {slideValue, 0});
    after(1, &ThemesList::AssignTextures);
    ChangeThemeTo(Menu::skyboxnumber);
    InventoryList::isInventoryOpenEvent.add({this, &ThemesList::HideThemesList});
}

void ThemesList::onDisable() {
    EdgePanel::onDisable();
    InventoryList::isInventoryOpenEvent.remove({this, &ThemesList::HideThemesList});
}

void ThemesList::AssignTextures() {
    // Item, skin and caption are matched by index, and the index becomes the thumbnail's theme
    // number. Fewer skins or captions than themes fails at `at`.
    for (std::size_t k = 0; k < themes.size(); ++k) {
        Picture& image = *items.at(k);
        image.texture = ThemeSkins.at(k);
        image.object().get<ThemeObject>()->assign(static_cast<int>(k), captions.at(k));
    }
}

void ThemesList::ShowThemesList() {
    isOpen = !isOpen;
    slide(isOpen);
    // Raised on closing too, which changes nothing then: the inventory ignores a hide while it is
    // closed.
    isThemesOpenEvent.raise();
}

void ThemesList::HideThemesList() {
    log::debug("hide Themes {}", log::flag(isOpen));
    // Clears the flag and slides only if it was set, so hiding a closed panel does not move it. No
    // event is raised here.
    if (std::exchange(*isOpen, false)) slide(false);
}

void ThemesList::ChangeThemeTo(int val) {
    editorScenes::showTheme(val, themes, skybox);
    ThemeChangedEvent.raise();
}

}  // namespace ridgerun

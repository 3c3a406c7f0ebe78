/*
 * Applies the theme of a tapped thumbnail and leaves its number in `Menu::skyboxnumber`, from
 * which `ThemesList` takes the theme to show when it starts.
 */
#include "editor/panels/ThemeObject.h"

#include "editor/panels/ThemesList.h"
#include "menus/older/Menu.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<ThemeObject> registration{"ThemeObject"};
}

void ThemeObject::describe(Schema<ThemeObject>& schema) {
    schema.field("themeListRef", &ThemeObject::themeListRef)
        .field("caption", &ThemeObject::caption)
        .field("themeId", &ThemeObject::themeId)
        .operation("changeTheme", &ThemeObject::changeTheme);
}

void ThemeObject::assign(int theme, std::string title) {
    themeId = theme;
    caption->text = std::move(title);
}

void ThemeObject::changeTheme() {
    ThemesList::CurrentTheme = themeId;
    // This is a toggle. It closes the panel because a thumbnail is tapped while the panel is open.
    themeListRef->ShowThemesList();
    themeListRef->ChangeThemeTo(themeId);
    Menu::skyboxnumber = themeId;
}

}  // namespace ridgerun

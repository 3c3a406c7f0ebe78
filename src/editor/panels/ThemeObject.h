#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Text;
class ThemesList;

/// One thumbnail of the theme panel.
class ThemeObject final : public Behaviour {
public:
    static void describe(Schema<ThemeObject>& schema);

    void assign(int theme, std::string title);
    /// Makes its theme the level's, and closes the panel.
    void changeTheme();

private:
    Ref<ThemesList> themeListRef;
    Ref<Text> caption;
    int themeId = 0;
};

}  // namespace ridgerun

#pragma once

#include <memory>

#include "editor/panels/EdgePanel.h"

namespace ridgerun {

struct Sky;
class Texture;

/// The panel of themes at the left of the editor. A theme is a scenery and its sky.
class ThemesList final : public EdgePanel {
public:
    using isThemesOpen = Callback<>;
    using ThemeChanged = Callback<>;

    static void describe(Schema<ThemesList>& schema);

    static inline Ref<ThemesList> mee;
    static inline PerLaunch<bool> isOpen;
    static inline PerLaunch<int> CurrentTheme;  ///< The one that was tapped last in this visit.
    static inline Event<> isThemesOpenEvent;    ///< Raised when it is toggled shut too.
    static inline Event<> ThemeChangedEvent;

    /// Opens it if it is closed, and closes it if it is open.
    void ShowThemesList();
    void HideThemesList();
    /// A number that names no theme shows the first.
    void ChangeThemeTo(int val);

private:
    void onStart() override;
    void onDisable() override;
    void closeForRide() override { HideThemesList(); }
    void AssignTextures();

    // One for each theme.
    std::vector<Ref<Object>> themes;
    std::vector<std::shared_ptr<Sky>> skybox;
    std::vector<std::shared_ptr<Texture>> ThemeSkins;
    std::vector<std::string> captions;
};

}  // namespace ridgerun

#pragma once

#include <array>

#include "menus/MenuPage.h"
#include "platform/scene/Binding.h"

namespace ridgerun {

/// The page of the three multiplayer worlds, which open to whoever holds enough coins. Nothing is paid.
class SelectMultiPlayerWorld final : public MenuPage {
public:
    static void describe(Schema<SelectMultiPlayerWorld>& schema);

    /// World 3, 4 or 5.
    void SelectWorld(int worldNo);
    void OpenWoldSelection();
    void ShowProfile() { _profileRef->Open(); }

    static constexpr int firstWorld = 3;
    static constexpr std::array PayToPlay{2000, 5000, 10000};
    static inline Ref<SelectMultiPlayerWorld> Instance;

private:
    void onStart() override { Instance = this; }
    void onEnable() override;
    void onDisable() override;
    void showLocks();

    Ref<MenuPage> selectWorldRef;
    Ref<MenuPage> _profileRef;
    std::array<Ref<Object>, PayToPlay.size()> locks;  ///< Shown on the worlds that are out of reach.
    Binding onAdmitted;
};

}  // namespace ridgerun

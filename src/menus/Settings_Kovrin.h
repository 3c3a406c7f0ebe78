#pragma once

#include "menus/MenuPage.h"

namespace ridgerun {

/// The settings page. Its switches look after themselves.
class Settings_Kovrin final : public MenuPage {
    void onEnable() override;
};

}  // namespace ridgerun

/*
 * Switches the game to single player whenever this page is enabled or a world is picked, then
 * passes the world number to the level page through a static value.
 */
#include "menus/selection/SelectWorld_KN.h"

#include "menus/Menu_Kovrin.h"
#include "menus/selection/LevelSelection_Kovrin.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<SelectWorld_KN> registration{"SelectWorld_KN"};
}

void SelectWorld_KN::describe(Schema<SelectWorld_KN>& schema) {
    schema.inherit<MenuPage>()
        .field("lvlSelection", &SelectWorld_KN::lvlSelection)
        .field("selectedWorld", &SelectWorld_KN::selectedWorld)
        .operation("OpenLevelSelection", &SelectWorld_KN::OpenLevelSelection);
}

void SelectWorld_KN::onEnable() {
    Menu_Kovrin::IsMultiPlayer = false;
    enter({.time = 0.5f, .delay = 0.2f}, {.time = 0.4f, .delay = 0.2f, .stagger = 0.1f});
}

void SelectWorld_KN::OpenLevelSelection(int woldNumber) {
    Menu_Kovrin::IsMultiPlayer = false;
    Close();
    // Set before the level page opens, because StripLink reads selectedWorld once, when it is
    // enabled, to pick its poster.
    selectedWorld = woldNumber;
    lvlSelection->Open();
}

}  // namespace ridgerun

/*
 * Gathers the scene changes, lookups and theme switching that the editor and the user-level scene
 * share. It keeps no state of its own: objects are found by name at each call, so the names here
 * must match those in the scenes.
 */
#include "editor/EditorScenes.h"

#include <fmt/format.h>

#include "core/loading.h"
#include "editor/store/LevelParser.h"
#include "menus/AllMenuController_Kovrin.h"
#include "menus/older/Menu.h"
#include "platform/clients/Clients.h"
#include "platform/clients/NativePlugin.h"
#include "platform/render/lighting/Environment.h"

namespace ridgerun::editorScenes {
namespace {

constexpr float catcherDepth = 30;
}  // namespace

void leaveForUserLevels() {
    // Set before the load, so that the page is already chosen when the menu scene comes up.
    AllMenuController_Kovrin::startwithPage = AllMenuController_Kovrin::userLevels;
    loading::LoadTheLevel("2GlidmorMenu");
}

void saveEditedLevel() {
    if (inEditor() && LevelParser::mee) LevelParser::mee->saveToServer(true);
}

void tell(std::string_view message) { clients::get<NativePlugin>().ShowToastMessage(message); }

Ref<Object> startMarker() { return scene::find("Playerpos"); }
Ref<Object> levelEnd() { return scene::find("LevelComplete_End"); }

void placeLevelEnd() {
    // The marker's name is built from the level's length: 3 picks "Endpoint3".
    levelEnd()->setPosition(scene::find(fmt::format("Endpoint{}", *Menu::lvldistance))->position());
}

void placeFallCatcherBelow(float height) {
    Object& catcher = *scene::find("Crash");
    // Only the height changes; a lowest point of -12 puts the catcher at -42.
    catcher.setPosition({catcher.position().x, height - catcherDepth, catcher.position().z});
}

std::size_t themeAmong(int index, std::size_t count) {
    // Of four themes, index 3 stays 3, while -1 and 4 both become 0.
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0;
}

void showTheme(int index, const std::vector<Ref<Object>>& sceneries,
               const std::vector<std::shared_ptr<Sky>>& skies) {
    const std::size_t theme = themeAmong(index, sceneries.size());
    for (std::size_t i = 0; i < sceneries.size(); ++i) sceneries[i]->setActive(i == theme);
    environment().fog = theme == 0;
    // The index was checked against the sceneries only, so there must be a sky for each scenery;
    // at throws if the list is shorter.
    environment().sky = skies.at(theme);
}

}  // namespace ridgerun::editorScenes

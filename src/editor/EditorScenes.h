#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Scene.h"

namespace ridgerun {

struct Sky;

/// The scene in which a level is built and the one in which it is played, and what the two have in common.
namespace editorScenes {

constexpr const char* editor = "LevelEditor";
constexpr const char* userLevel = "LEVEL_USERS";

inline bool inEditor() { return scene::name() == editor; }
inline bool inUserLevel() { return scene::name() == userLevel; }

/// Loads the menu, open at its user-level page.
void leaveForUserLevels();
/// Saves the editor's level on the device; in any other scene it does nothing.
void saveEditedLevel();

/// A passing notice at the foot of the screen.
void tell(std::string_view message);
/// Why a level over the bound (`LevelDocument::Standing`) is neither ridden, published nor added to.
constexpr std::string_view overBound =
    "Too many pieces, or too close together, to ride or publish. Remove some or move them apart.";
/// The same in the editor, whose notice says it already.
constexpr std::string_view thinOutFirst = "Thin this level out first.";

/// Where a ride starts.
Ref<Object> startMarker();
/// The finish with its platform.
Ref<Object> levelEnd();
/// Puts the finish on the marker of the level's length.
void placeLevelEnd();

/// What lies below this height lowers the fall catcher.
constexpr float lowGround = -6;
void placeFallCatcherBelow(float height);

/// The index itself if it names one of `count` themes, and otherwise the first.
std::size_t themeAmong(int index, std::size_t count);
/// Shows one theme's scenery under its sky. Only the first theme has fog.
void showTheme(int index, const std::vector<Ref<Object>>& sceneries,
               const std::vector<std::shared_ptr<Sky>>& skies);

}  // namespace editorScenes
}  // namespace ridgerun

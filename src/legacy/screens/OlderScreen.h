#pragma once

#include <string_view>

#include "platform/gui/ScreenText.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The older screens find their elements by name each time they use one. A missing one is a fault.
namespace olderScreen {

constexpr int levelCount = 13;

Object& named(std::string_view name);
ScreenTexture& texture(std::string_view name);
ScreenText& text(std::string_view name);
inline bool isHit(std::string_view name, Vec2 point) { return texture(name).hitTest(point); }

/// Opens the level `Menu::Levelnumber`, or the first if none was picked.
void loadPickedLevel();

/// The screen's width over `divisor`, in whole pixels.
float fontSize(int divisor);

}  // namespace olderScreen
}  // namespace ridgerun

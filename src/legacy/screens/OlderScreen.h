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
/// Sizes a text, which must have no `pixelOffset`, to the screen's width over `divisor`, on this screen and
/// on any size that the screen takes later.
void sizeText(ScreenText& text, int divisor);

/// The width that the pictures of a screen laid out for 16:9 go by: the screen's own, but on a wider screen
/// that of a 16:9 screen of the same height, so that they still fit into its height.
float layoutWidth();

/// Sizes a screen texture for this screen, and on a screen wider than 16:9 gives it the size that it has on a
/// 16:9 screen of the same height, so that the pictures of a row do not run into one another.
void fit(ScreenTexture& texture);

/// The matrix of the immediate-mode pass for rectangles laid out `width` units wide, of which the lowest
/// reaches `foot` units down, at `pixelsPerUnit`. It stands them in the middle of the screen and shrinks them
/// about the middle of the top edge until they reach no lower than the screen's foot.
Mat4 squeezeToScreen(float width, float foot, float pixelsPerUnit = 1);

}  // namespace olderScreen
}  // namespace ridgerun

#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/base/Math.h"

namespace ridgerun {

class Font;

/// A point of a rectangle, as fractions from its bottom left. Content writes two numbers or one of
/// centre, left, right, top, bottom, top-left, top-right, bottom-left, bottom-right.
struct Spot {
    float x = 0.5f;
    float y = 0.5f;

    Vec2 fraction() const { return {x, y}; }
};
void parse(std::string_view text, Spot& value);

namespace spot {
inline constexpr Spot centre{0.5f, 0.5f}, left{0, 0.5f}, right{1, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0};
inline constexpr Spot topLeft{0, 1}, topRight{1, 1}, bottomLeft{0, 0}, bottomRight{1, 0};
}  // namespace spot

/// How a text is set. Lengths are in the units of the rectangle that it is drawn in.
struct TextLook {
    std::shared_ptr<Font> font{};  ///< Null for the font "body".
    float size = 24;
    Spot align = spot::centre;
    bool wrap = false;
    bool shrink = false;  ///< Made smaller until it fits its rectangle.
    bool capitals = false;
    float letterSpacing = 0;
    float lineSpacing = 1.2f;  ///< In sizes.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow{0};  ///< Its offset; zero for none.
    Color shadowColor{0, 0, 0, 0.5f};
};

/// The shape and finish of a panel. Lengths are in the units of its rectangle.
struct PanelLook {
    float radius = 0;                 ///< Of the corners; half the height or more makes a pill or a disc.
    float slant = 0;                  ///< How far the sides lean to the right for each unit of height.
    std::optional<Color> gradient{};  ///< The colour at the bottom, or at the right if `across`.
    bool across = false;
    float border = 0;
    Color borderColor{1, 1, 1, 1};
    float shadow = 0;  ///< How far it blurs; with no offset and a bright colour it is a glow.
    Vec2 shadowOffset{0};
    Color shadowColor{0, 0, 0, 0.5f};
};

/// Which way a partly filled picture or panel grows.
enum class Fill { rightwards, leftwards, upwards, downwards, clockwise, anticlockwise };
constexpr std::string_view namesOf(Fill) {
    return "rightwards leftwards upwards downwards clockwise anticlockwise";
}

/// The part of something that is shown. The round fills start at the top.
struct Portion {
    Fill fill = Fill::rightwards;
    float amount = 1;
};

}  // namespace ridgerun

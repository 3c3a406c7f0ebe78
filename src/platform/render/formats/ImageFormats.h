#pragma once

#include <optional>
#include <string_view>

#include "platform/render/Texture.h"

namespace ridgerun {
struct Element;
}

/// The picture formats that the game reads.
namespace ridgerun::images {

constexpr int longestSide = 4096;

/// The size that a PNG or JPEG announces, found without decoding it; none if a side is above `longestSide`.
std::optional<glm::ivec2> sizeOfBitmap(std::string_view bytes);
/// Safe for bytes from outside: no decoder but those for PNG and JPEG sees them, and only after the size
/// check.
std::optional<Image> decodeBitmap(std::string_view bytes);

/// A drawing whose size and colours have been checked.
class Svg {
public:
    explicit Svg(const Element& root);

    /// From its width and height, or else its viewBox.
    glm::ivec2 size() const { return pixels; }
    /// Empty if it cannot be drawn.
    Image paint() const;

private:
    glm::ivec2 pixels{};
    std::string text;
};

/// For a drawing from outside: only a small one of filled shapes and linear gradients passes. Its markup is
/// not expanded, so it can reach no file of the game.
std::optional<Svg> decodeSvg(std::string_view bytes);

/// `size` as whole pixels; blames `element` if no picture can have that size.
glm::ivec2 checkedSize(Vec2 size, const Element& element);

}  // namespace ridgerun::images

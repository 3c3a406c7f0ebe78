#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/sprites/Affine.h"

namespace ridgerun {

class Font;
class Texture;

/// Collects flat shapes in drawing order and sends them to the screen in as few draws as that allows.
/// Make one only while a frame is being drawn; the textures must last until `flush`.
class SpriteBatch {
public:
    /// How everything that follows is placed and coloured.
    struct Pen {
        Affine toScreen{};           ///< To pixels from the bottom left.
        std::optional<Rect> clip{};  ///< In those pixels.
        Color tint{};                ///< Channels above 1 brighten.
        float greyness = 0;
    };

    struct Corner {
        Vec2 position{};
        Color color{};
        Vec2 uv{};  ///< From the picture's top left.
    };

    /// A convex polygon; without a texture it takes the corners' colours alone.
    void polygon(std::span<const Corner> corners, const Texture* texture = nullptr);
    /// One character `size` units to the em; with an `outline`, only a stroke that far beyond its edge.
    void glyph(const Font& font, char32_t character, Vec2 baseline, float size, Color color,
               float outline = 0);

    /// False when all of the rectangle falls outside the screen or the clip.
    bool shows(Rect rect) const;

    void flush();

    Pen pen;

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  ///< Premultiplied.
    };

    /// Triangles that share a draw.
    struct Run {
        const Texture* texture = nullptr;
        bool glyphs = false;
        std::optional<Rect> clip{};
        std::size_t firstIndex = 0;
    };

    struct Device;
    static Device& device();

    void add(std::span<const Corner> corners, const Texture* texture, bool glyphs);
    Vertex vertexOf(const Corner& corner) const;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
};

}  // namespace ridgerun

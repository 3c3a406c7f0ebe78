#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/sprites/Affine.h"
#include "platform/sprites/KeptTiles.h"

namespace ridgerun {

class Font;
class Texture;
namespace gl {
class Image;
class Triangles;
}  // namespace gl

/// Collects flat shapes in drawing order and sends them to the screen in as few draws as that allows.
/// Make one only while a frame is being drawn; the textures must last until `flush`.
class SpriteBatch {
public:
    /// Takes the room for shapes that the last batch gave back, so that a frame does not ask for it afresh.
    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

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

    /// Some of a run's triangles, as they are drawn.
    struct Change {
        std::shared_ptr<const gl::Image> picture;  ///< Lives as long as this, unlike the texture.
        bool glyphs = false;
        std::optional<KeptTiles::Area> scissor;
        std::size_t first = 0;
        std::size_t end = 0;
    };

    struct Device;
    static Device& device();

    void add(std::span<const Corner> corners, const Texture* texture, bool glyphs);
    Vertex vertexOf(const Corner& corner) const;
    /// The index after the last of a run's.
    std::size_t endOf(std::size_t run) const;
    /// How many runs at the start have no picture.
    std::size_t plainRunsFirst() const;
    /// Tells the kept tiles what each triangle from that run on is and where; positions are still in pixels.
    void noteTiles(std::size_t firstRun);
    /// Finds what changed since the layer was last drawn on, and the triangles of the runs from that one on
    /// that reach it.
    void noteChanged(std::size_t firstRun) const;
    /// How to draw a run's indices from `first` up to `end`, only within that area if there is one.
    Change changeOf(std::size_t run, const std::optional<KeptTiles::Area>& within, std::size_t first,
                    std::size_t end) const;

    struct Shapes {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<Run> runs;
        std::vector<Rect> triangleBounds;  ///< In pixels and within the clip, where tiles are kept.

        void clear();
    };
    /// The lists, empty, as the last batch gave them back.
    static Shapes& spareRoom();

    Shapes shapes;
};

}  // namespace ridgerun

/*
 * Finds a glyph in the atlas, or rasterises it, writes it into the current row and remembers its
 * place. Map nodes do not move, so a returned pointer holds until `clear`, which forgets the
 * places and starts packing from the corner again.
 */
#include "platform/sprites/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "platform/sprites/Font.h"

namespace ridgerun {
namespace {

/// Clear pixels round each glyph, so that filtering never reaches its neighbour.
constexpr int margin = 2;

// `size` must be the raster's size plus the margin on both sides, or the coverage would run out or
// be misplaced.
std::vector<std::uint8_t> withMargin(const Font::Raster& raster, glm::ivec2 size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    auto coverage = raster.coverage.begin();
    for (int y = margin; y < size.y - margin; ++y) {
        for (int x = margin; x < size.x - margin; ++x)
            pixels[static_cast<std::size_t>(y) * size.x + x] = *coverage++;
    }
    return pixels;
}

}  // namespace

const GlyphAtlas::Glyph* GlyphAtlas::find(const Request& request) {
    if (const auto found = glyphs.find(request); found != glyphs.end()) return &found->second;

    const auto raster = request.font->rasterise(request.character, request.pixelsPerEm, request.outline);
    const glm::ivec2 size = glm::ivec2{raster.width, raster.height} + 2 * margin;
    // A full row ends here: the next starts below its tallest glyph, and the exchange resets the
    // height for the new row.
    if (cursor.x + size.x > side) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (cursor.y + size.y > side || size.x > side) return nullptr;
    image.write(cursor.x, cursor.y, size.x, size.y, withMargin(raster, size).data());

    // The quad takes in half of the margin, which gives the ink a smooth edge.
    constexpr float rim = margin / 2.0f;
    const auto em = static_cast<float>(request.pixelsPerEm);
    const Vec2 shown = Vec2{size} - 2 * rim;
    // A raster of 10 by 12 with its top left at (1, 12) shows 12 by 14 pixels from (0, -1), one
    // pixel round the ink.
    const Vec2 corner = (raster.topLeft + Vec2{-rim, rim - shown.y}) / em;
    const Vec2 uv = (Vec2{cursor} + rim) / static_cast<float>(side);

    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return &(glyphs[request] = {{corner.x, corner.y, shown.x / em, shown.y / em},
                                {uv.x, uv.y, shown.x / side, shown.y / side}});
}

void GlyphAtlas::clear() {
    glyphs.clear();
    cursor = {};
    rowHeight = 0;
    ++cleared;
}

}  // namespace ridgerun

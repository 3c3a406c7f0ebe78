/*
 * Finds the tiles of a kept picture whose shapes differ from those last drawn there. A frame runs
 * in order: `begin` clears the tiles' hashes, `add` mixes each shape into the tiles it may touch,
 * `changed` compares them with the kept ones, and `keep` records what was drawn. `keep` must come
 * before the next `begin`, which wipes the hashes that it copies.
 */
#include "platform/sprites/KeptTiles.h"

#include <algorithm>
#include <cmath>

namespace ridgerun {

// The result depends on order, so shapes that swap places change a tile. The shift brings the
// well-mixed high bits down to the low ones.
std::uint64_t KeptTiles::mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15ull;
    return hash ^ (hash >> 29);
}

void KeptTiles::begin(glm::ivec2 pictureSize) {
    const bool resized = pictureSize != size;
    size = pictureSize;
    // Rounded up: 100 pixels take 4 columns, the last only 4 pixels wide.
    columns = (size.x + side - 1) / side;
    rows = (size.y + side - 1) / side;
    if (resized) tiles.assign(static_cast<std::size_t>(columns) * rows, Tile{});
    for (Tile& tile : tiles) {
        tile.shapes = 0;
        tile.touched = false;
    }
}

template <class Visit>
void KeptTiles::forEachTileIn(const Area& area, Visit visit) const {
    // `high` is exclusive: 33 to 64 visits column 1 alone. `low` must not be negative.
    for (int row = area.low.y / side; row * side < area.high.y; ++row) {
        for (int column = area.low.x / side; column * side < area.high.x; ++column)
            visit(static_cast<std::size_t>(row) * columns + column);
    }
}

void KeptTiles::add(Rect bounds, std::uint64_t shape) {
    // A pixel is drawn when its centre is inside, so a pixel more on each side is enough.
    const Area reach{glm::max(glm::ivec2{glm::floor(bounds.corner())} - 1, glm::ivec2{0}),
                     glm::min(glm::ivec2{glm::ceil(bounds.corner() + bounds.size())} + 1, size)};
    // An empty area could still visit the tile that its low corner lies in.
    if (reach.isEmpty()) return;
    forEachTileIn(reach, [&](std::size_t index) {
        tiles[index].shapes = mix(tiles[index].shapes, shape);
        tiles[index].touched = true;
    });
}

template <class Test>
std::vector<KeptTiles::Area> KeptTiles::areasWhere(Test test) const {
    // Runs of tiles along each row, and then runs of rows that have the same run.
    std::vector<Area> areas;
    // Areas from `rowStart` on reach into the current row; those between `previousRowStart` and it
    // are the candidates to grow.
    std::size_t rowStart = 0;
    for (int row = 0; row < rows; ++row) {
        const std::size_t previousRowStart = rowStart;
        rowStart = areas.size();
        for (int column = 0; column < columns; ++column) {
            if (!test(at(column, row))) continue;
            const int first = column;
            while (column + 1 < columns && test(at(column + 1, row))) ++column;
            const Area run{{first * side, row * side},
                           glm::min(glm::ivec2{column + 1, row + 1} * side, size)};
            const auto above = std::find_if(
                areas.begin() + static_cast<std::ptrdiff_t>(previousRowStart),
                areas.begin() + static_cast<std::ptrdiff_t>(rowStart), [&](const Area& area) {
                    return area.low.x == run.low.x && area.high.x == run.high.x && area.high.y == run.low.y;
                });
            if (above == areas.begin() + static_cast<std::ptrdiff_t>(rowStart)) {
                areas.push_back(run);
                continue;
            }
            // It moves down into this row's runs, so that the next row can find it there.
            Area grown = *above;
            grown.high.y = run.high.y;
            areas.erase(above);
            // The erased area lay before this row's start, so the start moves back with the rest.
            --rowStart;
            areas.push_back(grown);
        }
    }
    return areas;
}

std::vector<KeptTiles::Area> KeptTiles::changed() const {
    std::vector<Area> areas = areasWhere(
        [](const Tile& tile) { return tile.touched && (!tile.known || tile.shapes != tile.kept); });
    // An empty list also leaves here, so `front` has an element below. The single rectangle may
    // take in unchanged tiles.
    if (areas.size() <= mostPieces) return areas;
    Area all = areas.front();
    for (const Area& area : areas) all = {glm::min(all.low, area.low), glm::max(all.high, area.high)};
    return {all};
}

void KeptTiles::keep(std::span<const Area> drawn) {
    for (const Area& area : drawn) {
        forEachTileIn(area, [&](std::size_t index) {
            tiles[index].kept = tiles[index].shapes;
            tiles[index].known = true;
        });
    }
}

std::vector<KeptTiles::Area> KeptTiles::touched() const {
    return areasWhere([](const Tile& tile) { return tile.touched; });
}

}  // namespace ridgerun

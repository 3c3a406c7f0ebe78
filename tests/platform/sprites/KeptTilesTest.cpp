#include "platform/sprites/KeptTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ridgerun {
namespace {

using Area = KeptTiles::Area;
constexpr int side = KeptTiles::side;

/// The tiles, as column and row, that the areas cover; fails if two areas share one.
std::set<std::pair<int, int>> tilesOf(const std::vector<Area>& areas) {
    std::set<std::pair<int, int>> tiles;
    for (const Area& area : areas) {
        for (int row = area.low.y / side; row * side < area.high.y; ++row) {
            for (int column = area.low.x / side; column * side < area.high.x; ++column)
                EXPECT_TRUE(tiles.insert({column, row}).second) << column << " " << row;
        }
    }
    return tiles;
}

/// A shape in the middle of one tile.
Rect inTile(int column, int row) { return {column * side + 8.f, row * side + 8.f, 4, 4}; }

class Tiles : public testing::Test {
protected:
    /// A frame with these shapes, of which what changed is drawn and kept.
    std::vector<Area> frame(const std::vector<std::pair<Rect, std::uint64_t>>& shapes) {
        tiles.begin(screen);
        for (const auto& [bounds, shape] : shapes) tiles.add(bounds, shape);
        std::vector<Area> changed = tiles.changed();
        tiles.keep(changed);
        return changed;
    }

    glm::ivec2 screen{10 * side, 6 * side - 5};
    KeptTiles tiles;
};

TEST_F(Tiles, OnlyWhatChangedIsDrawnAgain) {
    const std::vector<std::pair<Rect, std::uint64_t>> still{{inTile(1, 1), 7}, {inTile(4, 2), 8}};
    EXPECT_EQ(tilesOf(frame(still)), (std::set<std::pair<int, int>>{{1, 1}, {4, 2}}));
    EXPECT_TRUE(frame(still).empty());

    // Another look, another order, a move: the tiles before and after.
    auto changed = still;
    changed[1].second = 9;
    EXPECT_EQ(tilesOf(frame(changed)), (std::set<std::pair<int, int>>{{4, 2}}));
    EXPECT_EQ(tilesOf(frame({{inTile(4, 2), 9}, {inTile(4, 2), 8}, {inTile(1, 1), 7}})),
              (std::set<std::pair<int, int>>{{4, 2}}));
    EXPECT_EQ(tilesOf(frame({{inTile(1, 1), 7}, {inTile(5, 2), 8}})),
              (std::set<std::pair<int, int>>{{5, 2}}));
    // A tile that nothing touches is neither drawn nor laid on the screen, and is drawn when touched again.
    EXPECT_EQ(tilesOf(tiles.touched()), (std::set<std::pair<int, int>>{{1, 1}, {5, 2}}));
    EXPECT_EQ(tilesOf(frame({{inTile(1, 1), 7}, {inTile(4, 2), 8}})),
              (std::set<std::pair<int, int>>{{4, 2}}));

    // A shape on the edge of a tile may touch the pixels of the next.
    EXPECT_EQ(tilesOf(frame({{{side * 2.f, side * 3.f, 1, 1}, 5}})).size(), 4u);

    // On a screen of another size nothing is kept.
    screen = {5 * side, 5 * side};
    EXPECT_EQ(tilesOf(frame(still)), (std::set<std::pair<int, int>>{{1, 1}, {4, 2}}));
}

TEST_F(Tiles, AreasCoverTheTilesOnceAndAreFew) {
    // A block, an L and a tile apart: the block and the L's upright are one area each.
    std::vector<std::pair<Rect, std::uint64_t>> shapes{
        {{2.f * side + 1, 1, 3.f * side - 2, 2.f * side - 2}, 1},
        {{1, 3.f * side + 1, side - 2, 2.f * side + 10}, 2},
        {{1, 5.f * side + 1, 3.f * side, 1}, 3},
        {inTile(9, 0), 4}};
    const std::vector<Area> areas = frame(shapes);
    const std::set<std::pair<int, int>> expected{{2, 0}, {3, 0}, {4, 0}, {2, 1}, {3, 1}, {4, 1}, {0, 3},
                                                 {0, 4}, {0, 5}, {1, 5}, {2, 5}, {3, 5}, {9, 0}};
    EXPECT_EQ(tilesOf(areas), expected);
    EXPECT_EQ(areas.size(), 4u);
    EXPECT_TRUE(std::ranges::all_of(areas, [&](const Area& area) { return area.high.y <= screen.y; }));

    // Too many pieces are drawn as one area round them all.
    shapes.clear();
    for (int column = 0; column < 10; column += 2) {
        shapes.push_back({inTile(column, 0), 11});
        shapes.push_back({inTile(column, 4), 11});
    }
    const std::vector<Area> scattered = frame(shapes);
    ASSERT_EQ(scattered.size(), 1u);
    EXPECT_EQ(scattered.front(), (Area{{0, 0}, {9 * side, 5 * side}}));
}

}  // namespace
}  // namespace ridgerun

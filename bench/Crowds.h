#pragma once

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/pieces/Catalogue.h"
#include "editor/store/LevelDocument.h"

namespace ridgerun {

/// How a crowd stands at each spot. Which is the worst differs from piece to piece: a heap holds most pieces
/// at a spot, while pieces spread apart fill more spots and reach over more neighbours.
struct Shape {
    const char* name;
    int toASpot;
    float apart;  ///< Along the road, between pieces at one spot.
};
inline constexpr Shape shapes[]{{"heap", LevelDocument::maxPieces, 0}, {"pairs", 2, 0.5f}, {"singles", 1, 0}};

/// Where a crowd stands: from below the road up, the stretch of the road that it fills, up to the height at
/// which it goes on in the next area.
struct Area {
    float left;
    float right;
    float top = LevelDocument::reach;
};
struct Layout {
    const char* name;
    std::vector<Area> areas;
};
/// Along the whole road; a tower over it as wide as the window that a ride keeps on, as high as the level has
/// room; and both, a band along the road and the rest up the tower.
inline const Layout layouts[]{
    {"spread", {{-40, 160}}}, {"stacked", {{20, 105}}}, {"mixed", {{-40, 160, 0}, {20, 105}}}};

/// The most crowded level of that shape and layout that the reader takes, all of one piece. Its pieces stand
/// in groups: a few spots just out of the near reach of one another, each with as many as it takes, so that
/// the group weighs as much as the far reach allows; and groups just out of the far reach of one another, row
/// by row from below the road, until the level has no room left. No other spread of pieces puts more weight
/// into the window that a ride keeps on (`RideWindow`).
inline LevelDocument crowdOf(std::string_view name, const Shape& shape, const Layout& layout = layouts[0]) {
    constexpr float beyond = 0.1f;
    constexpr float near = LevelDocument::crowds[0].reach + beyond;
    constexpr float far = LevelDocument::crowds[1].reach + beyond;
    // The lowest row that the window around a rider on the road takes in, so that it takes in four.
    constexpr float bottom = -36;
    // As many as a spot takes, and spots enough for the far reach's weight one to a spot.
    constexpr int toASpot = LevelDocument::crowds[0].others + 1;
    constexpr int spotsAcross = 5;
    static_assert(spotsAcross * spotsAcross >= LevelDocument::crowds[1].others + 1);
    // Nearest the first first: square after square of them.
    std::vector<std::pair<int, int>> spots;
    for (int side = 0; side < spotsAcross; ++side) {
        for (int row = 0; row < side; ++row) spots.emplace_back(side, row);
        for (int column = 0; column <= side; ++column) spots.emplace_back(column, side);
    }
    const float spotWidth = near + shape.apart * static_cast<float>(std::min(shape.toASpot, toASpot) - 1);

    LevelDocument group;
    for (const auto& [column, row] : spots) {
        for (int i = 0; i < shape.toASpot; ++i) {
            const float x = spotWidth * static_cast<float>(column) + shape.apart * static_cast<float>(i);
            group.pieces.push_back({std::string{name}, x, near * static_cast<float>(row)});
            if (!group.isCrowded()) continue;
            group.pieces.pop_back();
            break;
        }
    }
    float width = 0;
    float height = 0;
    for (const auto& piece : group.pieces) {
        width = std::max(width, piece.x);
        height = std::max(height, piece.y);
    }

    const std::size_t most = LevelDocument::maxPieces / static_cast<std::size_t>(catalogue::weightOf(name));
    LevelDocument level{.theme = 1, .length = 1};
    float y = bottom;
    for (const Area& area : layout.areas) {
        for (; y <= area.top && level.pieces.size() < most; y += height + far) {
            for (float x = area.left; x < area.right; x += width + far) {
                for (const auto& piece : group.pieces) {
                    if (level.pieces.size() < most)
                        level.pieces.push_back({piece.name, x + piece.x, y + piece.y});
                }
            }
        }
    }
    return level;
}

/// The costliest crowds to ride: the bridge and the seesaw when drawn, the ferry (`AnimType1`) when not, and
/// the lift (`AnimType2`), the bounce pad (`AnimType6`) and the sagging pipe (`Pipe2`) in memory.
inline constexpr std::pair<std::string_view, const Shape&> costliestCrowds[]{
    {"Chain1", shapes[0]},    {"BalancingTrack", shapes[1]}, {"AnimType1", shapes[0]},
    {"AnimType2", shapes[0]}, {"AnimType6", shapes[0]},      {"Pipe2", shapes[0]}};

}  // namespace ridgerun

#pragma once

#include <cmath>
#include <string_view>

#include "editor/pieces/Catalogue.h"
#include "editor/store/LevelDocument.h"

namespace ridgerun {

/// How a crowd stands at each spot of its grid. Which is the worst differs from piece to piece: a heap holds
/// most pieces at a spot, while pieces spread apart fill more spots and reach over more neighbours.
struct Shape {
    const char* name;
    int toASpot;
    float apart;  ///< Along the road, between pieces at one spot.
};
inline constexpr Shape shapes[]{{"heap", LevelDocument::maxPieces, 0}, {"pairs", 2, 0.5f}, {"singles", 1, 0}};

/// The most crowded level of that shape that the reader takes, all of one piece: from behind the start on,
/// row by row, as many as each spot of a fine grid can take, until the level has no room left.
inline LevelDocument crowdOf(std::string_view name, const Shape& shape) {
    constexpr float step = LevelDocument::crowds[0].reach;
    constexpr float reach = LevelDocument::crowds[1].reach;
    const std::size_t most = LevelDocument::maxPieces / static_cast<std::size_t>(catalogue::weightOf(name));
    LevelDocument level{.theme = 1, .length = 1};
    for (float y = -40; level.pieces.size() < most; y += step) {
        for (float x = -40; x < 160 && level.pieces.size() < most; x += step) {
            // Only the pieces near this spot decide whether it takes another.
            LevelDocument near;
            for (const auto& piece : level.pieces) {
                if (std::abs(piece.x - x) <= 2 * reach && std::abs(piece.y - y) <= 2 * reach)
                    near.pieces.push_back(piece);
            }
            for (int i = 0; i < shape.toASpot && level.pieces.size() < most; ++i) {
                near.pieces.push_back({std::string{name}, x + shape.apart * static_cast<float>(i), y});
                if (near.isCrowded()) break;
                level.pieces.push_back(near.pieces.back());
            }
        }
    }
    return level;
}

/// The costliest crowds to ride: the bridge and the seesaw when drawn, the ferry (`AnimType1`) when not.
inline constexpr std::pair<std::string_view, const Shape&> costliestCrowds[]{
    {"Chain1", shapes[0]}, {"BalancingTrack", shapes[1]}, {"AnimType1", shapes[0]}};

}  // namespace ridgerun

/*
 * Checks that outlines are cut into convex pieces which together keep the outline's area.
 * soundArea() tests the shape of each piece and returns their summed area, so a single call covers
 * both soundness and size.
 */
#include "platform/physics2d/ConvexPieces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ridgerun {
namespace {

/// Fails for a piece that the solver would refuse.
float soundArea(const std::vector<Outline>& pieces) {
    float area = 0;
    for (const Outline& piece : pieces) {
        EXPECT_GE(piece.size(), 3u);
        EXPECT_LE(piece.size(), physics2d::maxPieceCorners);
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            // A positive cross product at each corner means counter-clockwise order, no dents and
            // no corner on a straight line.
            EXPECT_GT(cross(b - a, c - b), 0);
            // Shoelace sum: half the cross product of each edge's ends, positive for
            // counter-clockwise pieces.
            area += cross(a, b) / 2;
        }
    }
    return area;
}

TEST(ConvexPieces, CoverExactlyTheOutline) {
    Outline disc;
    for (int degrees = 0; degrees < 360; degrees += 10) disc.push_back(unitAt(static_cast<float>(degrees)));
    // The cup is 3 by 3 less a 1 by 2 notch, so 7. The saw is 6 by 2 less three notches of area 1,
    // so 9. The disc has 36 triangles of sin(10°) / 2.
    const std::pair<Outline, float> cases[]{
        {{{0, 0}, {0, 1}, {2, 1}, {2, 0}}, 2},                                          // Clockwise.
        {{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, 2},                  // Needless corners.
        {{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 7},          // A cup.
        {{{0, 0}, {6, 0}, {6, 2}, {5, 1}, {4, 2}, {3, 1}, {2, 2}, {1, 1}, {0, 2}}, 9},  // A saw.
        {disc, 3.1257f},
    };
    for (const auto& [outline, area] : cases)
        EXPECT_NEAR(soundArea(physics2d::convexPieces(outline)), area, 1e-3f);
}

TEST(ConvexPieces, DropWhatHasNoSoundArea) {
    const Outline cases[]{
        {},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {9, 0}, {4, 1e-4f}},
        {{0, 0}, {1, 0}, {NAN, 1}},
    };
    for (const Outline& outline : cases) EXPECT_TRUE(physics2d::convexPieces(outline).empty());
    // No area is expected here; whatever pieces come back must still be sound.
    soundArea(physics2d::convexPieces({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {-1, 1}}));  // It crosses itself.
}

}  // namespace
}  // namespace ridgerun

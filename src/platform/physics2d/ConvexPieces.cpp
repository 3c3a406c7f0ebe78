/*
 * Cuts an outline into convex pieces by clipping ears. The outline is checked, tidied and wound
 * counter-clockwise; then triangles are cut off one by one, and each is merged into an earlier
 * piece if that stays convex and small enough. The winding has to be settled before the cutting,
 * because the ear test takes a left turn for a corner that points outwards.
 */
#include "platform/physics2d/ConvexPieces.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ridgerun::physics2d {
namespace {

constexpr float shortestEdge = 0.01f;
constexpr float smallestBulge = 0.0005f;  ///< A corner nearer to its neighbours' line is no corner.
constexpr float farthestCorner = 1e5f;

/// Positive when the way from `a` over `b` to `c` turns left.
float turn(Vec2 a, Vec2 b, Vec2 c) { return cross(b - a, c - b); }

// The size is added first because the index is unsigned and would wrap round at corner 0.
Vec2 before(const Outline& outline, std::size_t i) {
    return outline[(i + outline.size() - 1) % outline.size()];
}
Vec2 after(const Outline& outline, std::size_t i) { return outline[(i + 1) % outline.size()]; }

// Positive for a counter-clockwise outline: a box of 4 by 2 gives 16. Measuring from the first
// corner keeps the products small when the outline lies far from the origin.
float doubleArea(const Outline& outline) {
    float sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        sum += cross(outline[i] - outline[0], after(outline, i) - outline[0]);
    return sum;
}

bool isConvex(const Outline& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (turn(before(outline, i), outline[i], after(outline, i)) < 0) return false;
    return true;
}

bool isNeedless(const Outline& outline, std::size_t i) {
    const Vec2 a = before(outline, i), b = outline[i], c = after(outline, i);
    // The turn is twice the area of the triangle, so over the distance from `a` to `c` it is the
    // height of `b` above that line. Multiplying instead of dividing also copes with `a` equal to
    // `c`: a spike that folds back on itself counts as needless.
    return glm::distance(a, b) < shortestEdge ||
           std::abs(turn(a, b, c)) <= smallestBulge * glm::distance(a, c);
}

/// Removes repeated corners and those in the middle of a straight side.
void tidy(Outline& outline) {
    // `kept` counts the corners passed in a row. A removal gives the corners beside it new
    // neighbours, so the count starts again, and the loop ends after one full round without a
    // removal.
    for (std::size_t kept = 0, i = 0; outline.size() >= 3 && kept < outline.size(); i %= outline.size()) {
        if (isNeedless(outline, i)) {
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            kept = 0;
        } else {
            ++kept;
            ++i;
        }
    }
}

bool isEar(const Outline& outline, std::size_t i) {
    const Vec2 a = before(outline, i), b = outline[i], c = after(outline, i);
    // Corners are compared by value, so a repeat of `a`, `b` or `c` does not block the ear, while
    // another corner on the triangle's rim does.
    return turn(a, b, c) > 0 && std::none_of(outline.begin(), outline.end(), [&](Vec2 p) {
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                      turn(c, a, p) >= 0;
           });
}

/// The ear with the shortest cut, which keeps the triangles plump. An outline that crosses itself may
/// have none.
std::optional<std::size_t> bestEar(const Outline& outline) {
    std::optional<std::size_t> best;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float cut = glm::distance(before(outline, i), after(outline, i));
        if (cut < shortest && isEar(outline, i)) {
            shortest = cut;
            best = i;
        }
    }
    return best;
}

/// Adds a triangle to a piece that shares one of its sides, if the piece stays fit for the solver.
bool absorb(Outline& piece, const Outline& triangle) {
    if (piece.size() == maxPieceCorners) return false;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        for (std::size_t j = 0; j < triangle.size(); ++j) {
            // Both shapes run counter-clockwise, so they pass along a shared side in opposite
            // directions. The piece (0, 0), (4, 0), (4, 2) and the triangle (0, 0), (4, 2), (0, 2)
            // share the side from (4, 2) to (0, 0), and (0, 2) goes in between. Exact comparison
            // works because the corners are copies.
            if (piece[i] != after(triangle, j) || after(piece, i) != triangle[j]) continue;
            Outline joined = piece;
            joined.insert(joined.begin() + static_cast<std::ptrdiff_t>(i) + 1, before(triangle, j));
            if (!isConvex(joined)) return false;
            piece = std::move(joined);
            return true;
        }
    }
    return false;
}

std::vector<Outline> cutUp(Outline outline) {
    if (outline.size() <= maxPieceCorners && isConvex(outline)) return {outline};
    std::vector<Outline> pieces;
    // With two corners left each turn is zero, so there is no ear and the loop ends.
    while (const auto ear = bestEar(outline)) {
        const Outline triangle{before(outline, *ear), outline[*ear], after(outline, *ear)};
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(*ear));
        if (std::none_of(pieces.rbegin(), pieces.rend(),
                         [&](Outline& piece) { return absorb(piece, triangle); }))
            pieces.push_back(triangle);
    }
    return pieces;
}

}  // namespace

std::vector<Outline> convexPieces(Outline outline) {
    // A comparison with NaN is false, so such a corner is refused as well.
    const auto isSane = [](Vec2 p) {
        return std::abs(p.x) < farthestCorner && std::abs(p.y) < farthestCorner;
    };
    if (!std::all_of(outline.begin(), outline.end(), isSane)) return {};
    tidy(outline);
    if (outline.size() < 3) return {};
    if (doubleArea(outline) < 0) std::reverse(outline.begin(), outline.end());

    std::vector<Outline> pieces = cutUp(std::move(outline));
    // `isConvex` accepts a turn of zero, so merging can leave a corner in the middle of a straight
    // side.
    for (Outline& piece : pieces) tidy(piece);
    std::erase_if(pieces, [](const Outline& piece) { return piece.size() < 3; });
    return pieces;
}

}  // namespace ridgerun::physics2d

#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/Math.h"

namespace ridgerun {

/// The corners of a simple polygon, in either direction; the last joins the first.
using Outline = std::vector<Vec2>;

namespace physics2d {

constexpr std::size_t maxPieceCorners = 8;

/// Cuts a convex or concave outline into pieces that the solver accepts: convex, counter-clockwise,
/// with at most `maxPieceCorners` corners. Slivers are dropped, and an outline with no area or with a
/// corner that is not finite gives nothing.
std::vector<Outline> convexPieces(Outline outline);

}  // namespace physics2d
}  // namespace ridgerun

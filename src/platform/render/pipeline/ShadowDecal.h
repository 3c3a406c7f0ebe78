#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

namespace ridgerun {

/// A shadow, made on the processor: the casters' outline as the light sees it, in a small soft picture, and
/// the pieces of the surfaces that it falls on. A software rasteriser draws that far faster than a shadow
/// map.
class ShadowDecal {
public:
    static constexpr int side = 96;

    ShadowDecal(std::span<const DrawList::Item> casters, Vec3 towardsLight, float strength, float reach);

    /// Adds the part of an item's surface that the shadow may fall on. `bounds` is the item's, in the world.
    void fallOn(const DrawList::Item& item, const Bounds& bounds);

    Mesh mesh;  ///< In the world, with the picture's coordinates.
    /// White, with the outline as its alpha.
    std::array<std::array<std::uint8_t, 4>, side * side> picture{};

private:
    using Coverage = std::array<std::uint8_t, side * side>;

    static void fill(Coverage& coverage, Vec2 a, Vec2 b, Vec2 c);
    void soften(const Coverage& coverage);
    void addClipped(std::array<Vec3, 3> triangle, float darkness);

    /// To a unit cube: x and y across the picture, z from the casters' top to where the shadow has faded.
    Mat4 worldToCube{1};
    Mat4 cubeToWorld{1};
    Vec3 towardsLight;
    float strength;
    std::array<std::vector<Vec3>, 2> clipped;  ///< Room for a triangle while it is cut to the cube.
};

}  // namespace ridgerun

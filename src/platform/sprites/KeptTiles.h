#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace ridgerun {

/// Which parts of a picture that is kept from frame to frame must be drawn again. The picture is cut into
/// square tiles. Each frame, every shape says which pixels it may touch and what it is; a tile whose shapes,
/// in order, are not those that it was last drawn with has changed.
class KeptTiles {
public:
    static constexpr int side = 32;
    /// Past this many pieces, what changed is drawn as one rectangle round them all.
    static constexpr std::size_t mostPieces = 8;

    /// Whole pixels from `low` up to but not including `high`, from the bottom left.
    struct Area {
        glm::ivec2 low{0};
        glm::ivec2 high{0};

        bool isEmpty() const { return high.x <= low.x || high.y <= low.y; }
        bool operator==(const Area&) const = default;
    };

    /// Adds `value` to what `hash` tells apart.
    static std::uint64_t mix(std::uint64_t hash, std::uint64_t value);

    /// Starts a frame on a picture of this size; at a new size nothing is kept.
    void begin(glm::ivec2 size);
    /// A shape that touches nothing outside `bounds`, in pixels.
    void add(Rect bounds, std::uint64_t shape);

    /// What must be drawn again: areas that do not overlap, in whole tiles and within the picture.
    std::vector<Area> changed() const;
    /// From now on, the tiles within `drawn` hold what this frame gave them.
    void keep(std::span<const Area> drawn);
    /// The tiles that this frame's shapes touch, in areas that do not overlap.
    std::vector<Area> touched() const;

private:
    struct Tile {
        std::uint64_t shapes = 0;  ///< This frame's, mixed in order.
        std::uint64_t kept = 0;    ///< Those the picture holds.
        bool touched = false;
        bool known = false;  ///< Whether the picture holds anything that `kept` describes.
    };

    template <class Test>
    std::vector<Area> areasWhere(Test test) const;
    /// Gives the index of each tile in the area.
    template <class Visit>
    void forEachTileIn(const Area& area, Visit visit) const;
    const Tile& at(int column, int row) const {
        return tiles[static_cast<std::size_t>(row) * columns + column];
    }

    glm::ivec2 size{0};
    int columns = 0;
    int rows = 0;
    std::vector<Tile> tiles;
};

}  // namespace ridgerun

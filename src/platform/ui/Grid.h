#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ridgerun {

/// Sets its active children in rows from the top left and makes its own area just large enough.
/// A child's local position is its offset from the middle of its cell, and is zeroed when the child joins.
/// A child without an area is as large as a cell.
class Grid final : public Component {
public:
    static void describe(Schema<Grid>& schema);

    Vec2 size() const;
    /// `area` is the grid's own.
    void placeChildren(Rect area);

    Vec2 cell{100, 100};
    Vec2 gap{0};
    Vec2 padding{0};
    int columns = 0;  ///< Zero for a single row.

private:
    std::vector<Ref<Object>> known;
};

}  // namespace ridgerun

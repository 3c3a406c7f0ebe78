#pragma once

#include <cstddef>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ridgerun {

/// Sets its active children in rows from the top left and makes its own area just large enough.
/// A child's local position is its offset from the middle of its cell, so keep it at zero.
class Grid final : public Component {
public:
    static void describe(Schema<Grid>& schema);

    Vec2 size() const;
    /// The middle of a cell, from the grid's top left corner.
    Vec2 cellCentre(int index) const;

    Vec2 cell{100, 100};
    Vec2 gap{0};
    Vec2 padding{0};
    int columns = 0;  ///< Zero for a single row.
};

}  // namespace ridgerun

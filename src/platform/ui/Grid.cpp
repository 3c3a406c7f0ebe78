/*
 * Measures a grid from its active children and sets the origins of all of them, row by row. Both
 * use the same cell, gap and padding, so the slots fill the measured area exactly.
 */
#include "platform/ui/Grid.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Grid> registration{"Grid"};

}  // namespace

void Grid::describe(Schema<Grid>& schema) {
    schema.field("cell", &Grid::cell)
        .field("gap", &Grid::gap)
        .field("padding", &Grid::padding)
        .field("columns", &Grid::columns);
}

Vec2 Grid::size() const {
    int count = 0;
    for (int i = 0; i < object().childCount(); ++i) count += object().child(i).isActive();
    if (count == 0) return 2.0f * padding;

    // The division rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. With cells of 100
    // and gaps of 10 that is 3 * 110 - 10 = 320 a side.
    const Vec2 cells =
        columns > 0 ? Vec2{std::min(count, columns), (count + columns - 1) / columns} : Vec2{count, 1};
    return cells * (cell + gap) - gap + 2.0f * padding;
}

void Grid::placeChildren(Rect area) {
    if (auto children = object().children(); children != known) {
        for (const Ref<Object>& child : children) {
            // Children already known keep their offsets.
            if (std::ranges::find(known, child) == known.end()) child->setLocalPosition({});
        }
        known = std::move(children);
    }

    const Vec2 topLeft{area.x, area.y + area.height};
    int index = 0;
    for (const Ref<Object>& child : known) {
        const Vec2 slot = columns > 0 ? Vec2{index % columns, index / columns} : Vec2{index, 0};
        // Slots count downwards while y points up, hence the -1.
        child->setOrigin({topLeft + (padding + slot * (cell + gap) + cell / 2.0f) * Vec2{1, -1}, 0});
        index += child->isActive();
    }
}

}  // namespace ridgerun

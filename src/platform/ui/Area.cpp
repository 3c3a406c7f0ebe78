/*
 * Works out the rectangle of an interface object in its own space, where the pivot lies at zero.
 * Without a parent size it climbs to the root and sizes the ancestors on the way back; a caller
 * walking down passes the size in and spares that climb. A canvas that fills the screen or a grid
 * overrules the object's own area.
 */
#include "platform/ui/Area.h"

#include "platform/render/Display.h"
#include "platform/scene/Object.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Grid.h"

namespace ridgerun {
namespace {

const Registration<Area> registration{"Area"};

Vec2 sizeOf(const Object& object, const Area* area, Vec2 parentSize) {
    if (const auto canvas = object.get<Canvas>(); canvas && canvas->fillsScreen()) {
        return display::size() / Canvas::scaleFactor();
    }
    if (const auto grid = object.get<Grid>()) return grid->size();
    if (!area) {
        const Ref<Grid> grid = object.parent() ? object.parent()->get<Grid>() : nullptr;
        return grid ? grid->cell : parentSize;
    }
    // The two tests become factors of 0 or 1. Size {-40, 64} stretched along x in a 300 x 200
    // parent gives 260 x 64.
    const Vec2 stretched{area->stretch == Stretch::x || area->stretch == Stretch::both,
                         area->stretch == Stretch::y || area->stretch == Stretch::both};
    return glm::max(area->size + parentSize * stretched, 0.0f);
}

}  // namespace

void Area::describe(Schema<Area>& schema) {
    schema.field("anchor", &Area::anchor).objectAttribute("anchor");
    schema.field("pivot", &Area::pivot).objectAttribute("pivot");
    schema.field("size", &Area::size).objectAttribute("size");
    schema.field("stretch", &Area::stretch).objectAttribute("stretch");
}

Rect Area::of(const Object& object) {
    return of(object, object.parent() ? of(*object.parent()).size() : Vec2{0});
}

Rect Area::of(const Object& object, Vec2 parentSize) {
    const Area* area = object.get<Area>().get();
    const Vec2 size = sizeOf(object, area, parentSize);
    // A centred 200 x 64 object starts at {-100, -32}.
    const Vec2 corner = -size * (area ? area->pivot : spot::centre).fraction();
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace ridgerun

/*
 * Keeps the list of enabled canvases and places what lies below them. A canvas is laid out on
 * being enabled and again at each layOutAll(), from the root down, since a child's origin depends
 * on its parent's rectangle.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/render/Display.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Area.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"

namespace ridgerun {
namespace {

const Registration<Canvas> registration{"Canvas"};

PerLaunch<std::vector<Canvas*>> canvases;

void placeChildren(Object& parent, Rect area, Among among) {
    const Ref<Grid> grid = parent.get<Grid>();
    const Ref<ScrollView> view = parent.get<ScrollView>();
    if (grid) grid->placeChildren(area);
    if (view) view->placeContent(area);

    for (int i = 0; i < parent.childCount(); ++i) {
        Object& child = parent.child(i);
        if (among == Among::active && !child.isActive()) continue;
        // The grid or the view has already set these origins, so they must not be overwritten
        // here.
        if (!grid && !(view && view->content == child)) {
            const Ref<Area> own = child.get<Area>();
            child.setOrigin({area.corner() + area.size() * (own ? own->anchor : spot::centre).fraction(), 0});
        }
        placeChildren(child, Area::of(child, area.size()), among);
    }
}

}  // namespace

void Canvas::describe(Schema<Canvas>& schema) {
    schema.field("sortOrder", &Canvas::sortOrder).field("space", &Canvas::space);
}

float Canvas::scaleFactor() {
    const Vec2 ratio = display::size() / designSize;
    // The smaller ratio keeps the whole design in view: 2560 x 1080 gives 2 and 1.5, so the factor
    // is 1.5 and the canvas is about 1707 x 720 units.
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::stacked() {
    std::vector<Canvas*> all = canvases;
    // Stable, so canvases of equal order stay in the order in which they were enabled.
    std::ranges::stable_sort(all, {}, &Canvas::sortOrder);
    return all;
}

void Canvas::layOutAll() {
    for (Canvas* canvas : *canvases) canvas->layOut();
}

bool Canvas::fillsScreen() const {
    const Ref<Object> parent = object().parent();
    return space == CanvasSpace::screen && !(parent && parent->getUpwards<Canvas>());
}

void Canvas::onEnable() {
    canvases->push_back(this);
    layOut();
}

void Canvas::onDisable() { std::erase(*canvases, this); }

void Canvas::layOut() {
    if (fillsScreen()) {
        object().setPosition({display::size() / 2.0f, 0});
        object().setLocalScale(Vec3{scaleFactor()});
    }
    // Hidden objects are placed only when the screen's size differs from the stored one, which
    // starts at zero.
    const bool resized = std::exchange(laidOutFor, display::size()) != display::size();
    placeChildren(object(), Area::of(object()), resized ? Among::all : Among::active);
}

}  // namespace ridgerun

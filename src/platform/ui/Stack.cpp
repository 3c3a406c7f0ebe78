/*
 * Flattens the object trees of canvases into one list in drawing order, with the clip, tint and
 * transform that each object inherits. Drawing walks the list forwards and the touch search walks
 * it backwards, so the object drawn last is asked first. World canvases go through the same
 * collector with a camera, but into a list of their own that is drawn and dropped, so touches
 * never reach them.
 */
#include "platform/ui/Stack.h"

#include <algorithm>

#include "platform/input/Picking.h"
#include "platform/render/Camera.h"
#include "platform/ui/Area.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScrollView.h"

namespace ridgerun::ui {
namespace {

constexpr Color hoverTint{1.14f, 1.14f, 1.14f, 1};
constexpr Color pressedTint{0.8f, 0.8f, 0.8f, 1};
constexpr Color disabledTint{0.6f, 0.65f, 0.76f, 1};
constexpr float pressedScale = 0.93f;

/// What an object's plane looks like through a camera, taken at the object's origin.
Affine projected(const Object& object, const Camera& camera) {
    const Vec3 origin = camera.worldToScreen(object.position());
    // Zero axes make the transform flat, and drawGraphics() then skips the object.
    if (origin.z < camera.nearPlane) return {Vec2{0}, Vec2{0}, Vec2{0}};
    // The axes are differences of two screen points, so the plane is drawn without perspective
    // within one object.
    const auto axis = [&](Vec3 unit) { return Vec2{camera.worldToScreen(object.toWorld(unit)) - origin}; };
    return {axis(xAxis), axis(yAxis), origin};
}

/// Lists a canvas's objects with the clipping and the button looks that they inherit.
struct Collector {
    const Canvas& canvas;
    std::vector<Shown>& all;
    const Camera* camera = nullptr;
    const Object* hovered = nullptr;

    void collect() { visit(canvas.object(), Area::of(canvas.object()), {}); }

    /// `inherited.toScreen` moves pixels: it is how a pressed button sinks without touching its object.
    void visit(Object& object, Rect area, SpriteBatch::Pen inherited) {
        const Affine placement = camera ? projected(object, *camera) : Affine::of(object.matrix());
        // Changes `inherited` before the pen is copied from it, so the look reaches the button's
        // own graphics and its children. Siblings are spared, because visit() takes the pen by
        // value.
        if (const auto button = object.get<Button>()) takeLook(*button, placement(area.centre()), inherited);

        SpriteBatch::Pen pen = inherited;
        // The object's placement applies first, then the inherited shift in pixels.
        pen.toScreen = inherited.toScreen * placement;
        // Listed before its children, so they are drawn over it.
        all.push_back({&object, area, pen, canvas.sortOrder >= Canvas::overlayOrder});

        if (object.get<ScrollView>()) {
            const Rect window = pen.toScreen.bounds(area);
            // Set after the pen was stored, so the view's own graphics are not cut by its window.
            // Inside another view the two windows are intersected.
            inherited.clip = overlap(window, inherited.clip.value_or(window));
        }
        for (int i = 0; i < object.childCount(); ++i) {
            Object& child = object.child(i);
            // A canvas inside another is collected as an entry of Canvas::stacked() and would
            // otherwise be listed twice.
            if (child.isActive() && !child.get<Canvas>())
                visit(child, Area::of(child, area.size()), inherited);
        }
    }

    void takeLook(const Button& button, Vec2 middle, SpriteBatch::Pen& pen) const {
        if (!button.interactable) {
            pen.tint = pen.tint * disabledTint;
            pen.greyness = 1;
        }
        if (!button.interactable || !button.reacts) return;

        // The nearest button upwards counts, so a label under the pointer lights up the button it
        // belongs to.
        const bool lit = hovered && hovered->getUpwards<Button>().get() == &button;
        pen.tint = pen.tint * blend(lit ? hoverTint : colors::white, pressedTint, button.sink());
        const float scale = blend(1.0f, pressedScale, button.sink());
        // Scales about the middle, which stays put: fully pressed, a middle at 500 goes to 500 *
        // 0.93 + 500 * 0.07 = 500.
        pen.toScreen = pen.toScreen * Affine{{scale, 0}, {0, scale}, middle * (1 - scale)};
    }
};

bool takesTouch(const Shown& shown, Vec2 point) {
    // The object's own matrix, so that a button does not shrink away from under the finger.
    const Affine placement = Affine::of(shown.object->matrix());
    if (placement.isFlat() || !shown.area.contains(placement.undo(point))) return false;
    // The clip is in screen pixels, so the point is tested as it came. Content scrolled out of
    // view takes no touch.
    if (shown.pen.clip && !shown.pen.clip->contains(point)) return false;

    bool solid = false;
    for (const auto& component : shown.object->components()) {
        if (!component->isLive()) continue;
        const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
        // One refusal settles it for the whole object, even if an earlier component was solid.
        if (filter && !filter->IsRaycastLocationValid(point)) return false;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // A widget is solid without any graphic; a graphic must block touches and have some
        // opacity.
        solid |= graphic ? graphic->blocksTouches && graphic->opacity > 0
                         : dynamic_cast<Widget*>(component.get()) != nullptr;
    }
    return solid;
}

void drawGraphics(SpriteBatch& batch, const Shown& shown) {
    if (shown.pen.toScreen.isFlat()) return;
    for (const auto& component : shown.object->components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->isLive() || graphic->opacity <= 0) continue;
        // Taken anew for each graphic, or opacities would multiply: two graphics at 0.5 would
        // leave the second at 0.25.
        batch.pen = shown.pen;
        batch.pen.tint.a *= graphic->opacity;
        graphic->guarded([&] { graphic->draw(batch, shown.area); });
    }
}

}  // namespace

Stack::Stack(const Object* hovered) {
    for (const Canvas* canvas : Canvas::stacked()) {
        if (canvas->space == CanvasSpace::screen) Collector{*canvas, all, nullptr, hovered}.collect();
    }
}

const Shown* Stack::at(Vec2 screenPoint) const {
    const auto found = std::find_if(all.rbegin(), all.rend(),
                                    [&](const Shown& one) { return takesTouch(one, screenPoint); });
    // Points into this stack's own list, so it must not be used after the stack is gone.
    return found == all.rend() ? nullptr : &*found;
}

const Shown* Stack::find(const Object& object) const {
    const auto found = std::ranges::find(all, &object, &Shown::object);
    return found == all.end() ? nullptr : &*found;
}

void Stack::draw(SpriteBatch& batch, Level level) const {
    for (const Shown& shown : all) {
        if (shown.onOverlay == (level == Level::overlay)) drawGraphics(batch, shown);
    }
}

void drawWorldCanvases(SpriteBatch& batch) {
    const auto cameras = picking::cameras();
    std::vector<Shown> all;
    for (const Canvas* canvas : Canvas::stacked()) {
        if (canvas->space != CanvasSpace::world) continue;
        const auto sees = [&](const Camera* camera) { return camera->sees(canvas->object().layer); };
        // The first camera that sees the canvas's layer is taken, so a canvas is drawn once even
        // if several see it.
        const auto camera = std::ranges::find_if(cameras, sees);
        if (camera != cameras.end()) Collector{*canvas, all, *camera}.collect();
    }
    for (const Shown& shown : all) drawGraphics(batch, shown);
}

}  // namespace ridgerun::ui

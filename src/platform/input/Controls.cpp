#include "platform/input/Controls.h"

#include "platform/base/Strings.h"
#include "platform/gui/Pass.h"
#include "platform/gui/ScreenText.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/KeyBinding.h"
#include "platform/input/Picking.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace ridgerun::controls {
namespace {

const Location hidden{.obstacle = "hidden"};
const Location offScreen{.obstacle = "off screen"};

Location coveredBy(const std::string& name) { return {.obstacle = "covered by " + name}; }

Rect wholeScreen() { return {0, 0, display::size().x, display::size().y}; }

/// The middle of what can be seen of a rectangle.
Location middleOf(Rect rect) {
    const Rect seen = overlap(rect, wholeScreen());
    return seen.width >= 1 && seen.height >= 1 ? Location{seen.centre()} : offScreen;
}

/// For what is drawn over all but the overlay canvases.
Location underOverlays(Rect rect, const ui::Stack& stack) {
    const Location location = middleOf(rect);
    const ui::Shown* top = location.reachable() ? stack.at(location.position) : nullptr;
    return top && top->onOverlay ? coveredBy(top->object->path()) : location;
}

Location onCanvas(const ui::Shown& shown, const ui::Stack& stack) {
    if (shown.pen.toScreen.isFlat()) return hidden;
    const Rect bounds = grown(shown.pen.toScreen.bounds(shown.area), Vec2{1});
    Location location = middleOf(overlap(bounds, shown.pen.clip.value_or(bounds)));
    if (!location.reachable()) return location;

    const gui::Control* control = shown.onOverlay ? nullptr : gui::controlAt(location.position);
    if (control) return coveredBy(control->name);
    const ui::Shown* top = stack.at(location.position);
    const bool covered = top && top > &shown && !top->object->isWithin(*shown.object);
    return covered ? coveredBy(top->object->path()) : location;
}

Location inWorld(const Collider3D& collider) {
    for (const Camera* camera : picking::cameras()) {
        if (!camera->sees(collider.object().layer)) continue;
        const Vec3 point = camera->worldToScreen(collider.bounds().centre());
        if (point.z <= 0 || !wholeScreen().contains(point)) continue;

        const Ref<Object> top = picking::objectAt(point);
        return top && !top->isWithin(collider.object()) ? coveredBy(top->path()) : Location{point};
    }
    return offScreen;
}

Location locate(Object& object, const ui::Stack& stack) {
    if (!object.isActiveInScene()) return hidden;
    if (const auto element = object.get<ScreenElement>()) {
        return element->isLive() ? underOverlays(element->screenRect(), stack) : hidden;
    }
    if (const ui::Shown* shown = stack.find(object)) return onCanvas(*shown, stack);
    if (const auto collider = object.getInTree<Collider3D>()) return inWorld(*collider);
    return {.obstacle = "not something that can be tapped"};
}

/// The last step of the path names the object, and the earlier ones some of its ancestors.
bool answersTo(const Object& object, std::span<const std::string_view> path) {
    if (object.name != path.back()) return false;
    std::size_t missing = path.size() - 1;
    for (Ref<Object> above = object.parent(); above && missing > 0; above = above->parent()) {
        if (above->name == path[missing - 1]) --missing;
    }
    return missing == 0;
}

bool isControl(const Object& object) {
    if (const auto widget = object.get<Widget>()) return widget->isLive() && widget->interactable;
    if (const auto texture = object.get<ScreenTexture>(); texture && texture->control) return true;
    const auto collider = object.get<Collider3D>();
    return object.get<KeyBinding>() || (collider && !collider->isTrigger() && object.get<Behaviour>());
}

}  // namespace

Location locate(Object& object) { return locate(object, ui::Stack{}); }

Location locate(std::string_view name) {
    const ui::Stack stack;
    const auto path = strings::split(name, '/');
    std::vector<Location> namesakes;
    const auto consider = [&](Object& object) {
        if (answersTo(object, path)) namesakes.push_back(locate(object, stack));
    };
    scene::top().walk(consider, Among::all);
    for (const gui::Control& control : gui::controls()) {
        if (control.name == name) namesakes.push_back(underOverlays(control.bounds(), stack));
    }

    if (namesakes.empty()) return {.obstacle = "not in the scene"};
    const auto rank = [](const Location& one) {
        return one.reachable() ? 0 : one.obstacle == hidden.obstacle ? 2 : 1;
    };
    return std::ranges::min(namesakes, {}, rank);
}

std::vector<Control> list() {
    const ui::Stack stack;
    std::vector<Control> found;
    const auto offer = [&](const std::string& name, const Location& location) {
        if (location.reachable()) found.push_back({name, location.position});
    };
    scene::top().walk([&](Object& object) {
        if (isControl(object)) offer(object.name, locate(object, stack));
    });
    for (const gui::Control& control : gui::controls())
        offer(control.name, underOverlays(control.bounds(), stack));
    return found;
}

std::optional<std::string> textOf(Object& object) {
    if (const auto text = object.get<ScreenText>()) return text->text;
    if (const auto texture = object.get<ScreenTexture>()) return texture->caption;
    for (const Among among : {Among::active, Among::all}) {
        if (const auto text = object.getInTree<Text>(among)) return text->text;
    }
    return std::nullopt;
}

}  // namespace ridgerun::controls

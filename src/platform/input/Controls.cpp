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
#include "platform/render/Renderer.h"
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

/// Where a model is drawn, as the main camera sees it; empty when it is behind the camera.
std::optional<Rect> seenBy(const Camera& camera, const Bounds& box) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec3 onScreen = camera.worldToScreen(point);
        if (onScreen.z <= 0) return std::nullopt;
        low = glm::min(low, Vec2{onScreen});
        high = glm::max(high, Vec2{onScreen});
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect united(std::optional<Rect> a, Rect b) {
    if (!a) return b;
    const Vec2 low = glm::min(a->corner(), b.corner());
    const Vec2 high = glm::max(a->corner() + a->size(), b.corner() + b.size());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The rectangle that an object itself draws in; none if it draws nothing.
std::optional<Rect> drawnBy(const Object& object, const ui::Stack& stack) {
    if (const auto texture = object.get<ScreenTexture>()) {
        const bool draws = texture->texture || !texture->glyph.empty() || !texture->caption.empty();
        return texture->isLive() && draws ? std::optional{texture->screenRect()} : std::nullopt;
    }
    if (const auto element = object.get<ScreenElement>())
        return element->isLive() ? std::optional{element->screenRect()} : std::nullopt;
    if (const ui::Shown* shown = stack.find(object)) return shown->pen.toScreen.bounds(shown->area);
    const Ref<Camera> camera = Camera::main();
    const auto renderer = object.get<Renderer>();
    if (!camera || !renderer || !renderer->isLive() || renderer->bounds().empty()) return std::nullopt;
    return seenBy(*camera, renderer->bounds());
}

/// All that an object and the active objects below it draw, but for the controls among them, if `apart`.
std::optional<Rect> drawnBelow(const Object& object, const ui::Stack& stack, bool apart) {
    std::optional<Rect> all = drawnBy(object, stack);
    for (const Ref<Object>& child : object.children()) {
        if (!child->isActiveInScene() || (apart && isControl(*child))) continue;
        if (const auto rect = drawnBelow(*child, stack, apart)) all = united(all, *rect);
    }
    return all;
}

/// Something that must stand whole on the screen and apart from the rest.
struct Placed {
    std::string name;
    Rect rect;
    const Object* object = nullptr;  ///< Null for a control of the GUI pass.
};

bool areApart(const Placed& one, const Placed& other) {
    // Less than a pixel is a rounding of their sizes; a part of an object may well lie on it.
    constexpr float slack = 1;
    const Rect shared = overlap(one.rect, other.rect);
    if (shared.width < slack || shared.height < slack) return true;
    return one.object && other.object &&
           (one.object->isWithin(*other.object) || other.object->isWithin(*one.object));
}

bool isWhole(const Rect& rect) {
    constexpr float slack = 1;
    return rect.x > -slack && rect.y > -slack && rect.x + rect.width < display::size().x + slack &&
           rect.y + rect.height < display::size().y + slack;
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

std::vector<std::string> crowding(std::span<const std::string> alsoChecked) {
    const ui::Stack stack;
    std::vector<Placed> placed;
    scene::top().walk([&](Object& object) {
        const bool named = std::ranges::find(alsoChecked, object.name) != alsoChecked.end();
        const bool control = !named && isControl(object) && locate(object, stack).reachable();
        if (!named && !control) return;
        if (const auto bounds = drawnBelow(object, stack, control))
            placed.push_back({object.name, *bounds, &object});
    });
    for (const gui::Control& control : gui::controls()) {
        if (underOverlays(control.bounds(), stack).reachable())
            placed.push_back({control.name, control.bounds()});
    }

    std::vector<std::string> faults;
    for (auto one = placed.begin(); one != placed.end(); ++one) {
        if (!isWhole(one->rect)) faults.push_back(one->name + " is cut off");
        for (auto other = placed.begin(); other != one; ++other) {
            if (!areApart(*one, *other)) faults.push_back(one->name + " overlaps " + other->name);
        }
    }
    return faults;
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

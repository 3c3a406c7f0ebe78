/*
 * Tells tools where something can be tapped, or what is in the way, and reports controls that
 * overlap or are cut off. `locate` sorts an object by kind (screen element, canvas item or
 * collider), picks a point on its visible part and asks what lies on top there. `list` and
 * `crowding` walk the top scene with the same test and then add the controls of the last GUI pass.
 * Each query builds one `ui::Stack` and hands it down, so that its answers all refer to the same
 * state of the canvases.
 */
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
#include "platform/ui/Graphic.h"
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
    // A rectangle from -100 to 200 is seen from 0 to 200, so the point is at 100 rather than at
    // its own middle, 50. Less than a pixel in sight counts as off screen.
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
    // The extra pixel on each side gives an area without width or height something to hit.
    const Rect bounds = grown(shown.pen.toScreen.bounds(shown.area), Vec2{1});
    Location location = middleOf(overlap(bounds, shown.pen.clip.value_or(bounds)));
    if (!location.reachable()) return location;

    // GUI controls lie over every canvas except the overlay ones, so they are asked first.
    const gui::Control* control = shown.onOverlay ? nullptr : gui::controlAt(location.position);
    if (control) return coveredBy(control->name);
    const ui::Shown* top = stack.at(location.position);
    // Compares places within the stack, where a later entry counts as lying above. Both pointers
    // must therefore come from the same stack. An object below this one in the scene does not
    // cover it, since it is part of it.
    const bool covered = top && top > &shown && !top->object->isWithin(*shown.object);
    return covered ? coveredBy(top->object->path()) : location;
}

Location inWorld(const Collider3D& collider) {
    for (const Camera* camera : picking::cameras()) {
        if (!camera->sees(collider.object().layer)) continue;
        const Vec3 point = camera->worldToScreen(collider.bounds().centre());
        // A depth of zero or less is behind the camera, where the projected x and y mean nothing.
        if (point.z <= 0 || !wholeScreen().contains(point)) continue;

        const Ref<Object> top = picking::objectAt(point);
        // The first camera that has the collider's centre in view decides, even if something
        // covers it there.
        return top && !top->isWithin(collider.object()) ? coveredBy(top->path()) : Location{point};
    }
    return offScreen;
}

Location locate(Object& object, const ui::Stack& stack) {
    if (!object.isActiveInScene()) return hidden;
    // The order matters for an object of several kinds: the first match gives the answer, and a
    // screen element that is not live is hidden whatever else the object carries.
    if (const auto element = object.get<ScreenElement>()) {
        return element->isLive() ? underOverlays(element->screenRect(), stack) : hidden;
    }
    if (const ui::Shown* shown = stack.find(object)) return onCanvas(*shown, stack);
    if (const auto collider = object.getInTree<Collider3D>()) return inWorld(*collider);
    return {.obstacle = "not something that can be tapped"};
}

/// The last step of the path names the object, and the earlier ones some of its ancestors.
bool answersTo(const Object& object, std::span<const std::string_view> path) {
    // The path needs at least one step. "Menu/Play" fits a Play under Menu/Panel: Panel is passed
    // over, then Menu brings `missing` from 1 to 0.
    if (object.name != path.back()) return false;
    std::size_t missing = path.size() - 1;
    for (Ref<Object> above = object.parent(); above && missing > 0; above = above->parent()) {
        if (above->name == path[missing - 1]) --missing;
    }
    return missing == 0;
}

bool isControl(const Object& object) {
    // A widget settles the matter alone: one that is switched off is no control, even with a key
    // binding or a collider beside it.
    if (const auto widget = object.get<Widget>()) return widget->isLive() && widget->interactable;
    if (const auto texture = object.get<ScreenTexture>(); texture && texture->control) return true;
    const auto collider = object.get<Collider3D>();
    return object.get<KeyBinding>() || (collider && !collider->isTrigger() && object.get<Behaviour>());
}

Rect united(std::optional<Rect> a, Rect b) {
    // Starting from nothing rather than from an empty rectangle keeps the corner of the screen out
    // of the result.
    if (!a) return b;
    const Vec2 low = glm::min(a->corner(), b.corner());
    const Vec2 high = glm::max(a->corner() + a->size(), b.corner() + b.size());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// What something draws on the screen, which must stand whole and apart from the rest: a rectangle round each
/// picture and each model.
struct Drawn {
    std::string name;
    const Object* object = nullptr;  ///< Null for a control of the GUI pass.
    std::vector<Rect> parts{};
    /// A picture leaves a margin round what it shows, but the rectangle round a model is tight, so a model
    /// keeps this much room round it, in pixels.
    float room = 0;
};

/// Adds what an object itself draws.
void addDrawnBy(const Object& object, const ui::Stack& stack, Drawn& drawn) {
    if (const auto texture = object.get<ScreenTexture>()) {
        // A texture with no picture, icon or caption may serve only to catch presses, and so adds
        // no rectangle.
        const bool draws = texture->texture || !texture->glyph.empty() || !texture->caption.empty();
        if (texture->isLive() && draws) drawn.parts.push_back(texture->screenRect());
    } else if (const auto element = object.get<ScreenElement>(); element && element->isLive()) {
        drawn.parts.push_back(element->screenRect());
    } else if (const ui::Shown* shown = stack.find(object); shown && object.get<Graphic>()) {
        drawn.parts.push_back(shown->pen.toScreen.bounds(shown->area));
    }
    // A model is added on top of whatever the object draws as a screen element or graphic, and as
    // the main camera sees it.
    const Ref<Camera> camera = Camera::main();
    const auto renderer = object.get<Renderer>();
    if (!camera || !renderer || !renderer->isLive() || !renderer->model()) return;
    const Mat4 pose = object.matrix();
    std::optional<Rect> seen;
    for (const auto& part : renderer->model()->parts) {
        for (const Vertex& vertex : part.mesh.vertices) {
            const Vec3 onScreen = camera->worldToScreen(Vec3{pose * Vec4{vertex.position, 1}});
            // Vertices behind the camera are left out. The others join as points, so the rectangle
            // ends up tight round them.
            if (onScreen.z > 0) seen = united(seen, {onScreen.x, onScreen.y, 0, 0});
        }
    }
    if (!seen) return;
    drawn.parts.push_back(*seen);
    // 7.2 pixels on a screen 720 high.
    drawn.room = display::size().y / 100;
}

/// Adds what an object and the active objects below it draw, but for the controls among them, if `apart`.
void addDrawnBelow(const Object& object, const ui::Stack& stack, bool apart, Drawn& drawn) {
    addDrawnBy(object, stack, drawn);
    for (const Ref<Object>& child : object.children()) {
        // A control that is left out takes everything below it along. It gets an entry of its own
        // in `crowding`.
        if (child->isActiveInScene() && !(apart && isControl(*child)))
            addDrawnBelow(*child, stack, apart, drawn);
    }
}

bool areApart(const Drawn& one, const Drawn& other) {
    // Less than a pixel is a rounding of their sizes.
    constexpr float slack = 1;
    // Something inside another is expected to lie over it, so a pair on one branch of the scene
    // always passes.
    if (one.object && other.object &&
        (one.object->isWithin(*other.object) || other.object->isWithin(*one.object)))
        return true;
    // The larger room is applied once, to one side only; growing both would ask for twice the
    // distance.
    const float room = std::max(one.room, other.room);
    return std::ranges::none_of(one.parts, [&](const Rect& part) {
        return std::ranges::any_of(other.parts, [&](const Rect& otherPart) {
            const Rect shared = overlap(grown(part, Vec2{room}), otherPart);
            return shared.width >= slack && shared.height >= slack;
        });
    });
}

bool isWhole(const Drawn& drawn) {
    constexpr float slack = 1;
    return std::ranges::all_of(drawn.parts, [](const Rect& rect) {
        // Half a pixel over the edge passes, a full pixel does not.
        return rect.x > -slack && rect.y > -slack && rect.x + rect.width < display::size().x + slack &&
               rect.y + rect.height < display::size().y + slack;
    });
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
    // Inactive objects are included, so that one of them is reported as hidden and not as missing
    // from the scene.
    scene::top().walk(consider, Among::all);
    for (const gui::Control& control : gui::controls()) {
        // A GUI control has no ancestors, so the whole name must match, slashes included.
        if (control.name == name) namesakes.push_back(underOverlays(control.bounds(), stack));
    }

    if (namesakes.empty()) return {.obstacle = "not in the scene"};
    // Of several namesakes a reachable one wins, then one that is covered or off screen, then a
    // hidden one. Among equals `min` takes the first found.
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
    std::vector<Drawn> all;
    scene::top().walk([&](Object& object) {
        const bool named = std::ranges::find(alsoChecked, object.name) != alsoChecked.end();
        // An object asked for by name is checked even where it cannot be tapped, and is measured
        // together with the controls below it. Any other control has to be reachable and leaves
        // nested controls out.
        const bool control = !named && isControl(object) && locate(object, stack).reachable();
        if (!named && !control) return;
        Drawn drawn{.name = object.name, .object = &object};
        addDrawnBelow(object, stack, control, drawn);
        if (!drawn.parts.empty()) all.push_back(std::move(drawn));
    });
    for (const gui::Control& control : gui::controls()) {
        if (underOverlays(control.bounds(), stack).reachable())
            all.push_back({.name = control.name, .parts = {control.bounds()}});
    }

    std::vector<std::string> faults;
    for (auto one = all.begin(); one != all.end(); ++one) {
        if (!isWhole(*one)) faults.push_back(one->name + " is cut off");
        // Stops short of `one`, so each pair is compared once and nothing is compared with itself:
        // three entries give three pairs.
        for (auto other = all.begin(); other != one; ++other) {
            if (!areApart(*one, *other)) faults.push_back(one->name + " overlaps " + other->name);
        }
    }
    return faults;
}

std::optional<std::string> textOf(Object& object) {
    if (const auto text = object.get<ScreenText>()) return text->text;
    // Ends the search even when the caption is empty; texts further down are not looked at.
    if (const auto texture = object.get<ScreenTexture>()) return texture->caption;
    // A text that is showing is preferred, and an inactive one serves only when there is no other.
    for (const Among among : {Among::active, Among::all}) {
        if (const auto text = object.getInTree<Text>(among)) return text->text;
    }
    return std::nullopt;
}

}  // namespace ridgerun::controls

/*
 * Says what each kind of tween changes, and leaves the timing to the player. A tween is handed
 * over as a request, by which the player knows rivals and repeats, and a function in two stages:
 * the outer reads the start values, the inner puts the object at a given part of the way. "To" and
 * "from" share these stages, as `playBackwards` runs them the other way. The inner stage has to
 * cope with parts outside 0 to 1, since some curves overshoot.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/scene/Tintable.h"
#include "platform/tween/Player.h"

namespace ridgerun::tween {
namespace {

using Prepare = std::function<Apply()>;

/// Unlike `blend`, it follows a curve that overshoots.
template <class T>
T between(T from, T to, float part) {
    // The end is returned as it is, since the sum can miss it by a rounding.
    return part == 1 ? to : from + (to - from) * part;
}

Vec3 over(Vec3 base, Axes axes) {
    return {axes.x.value_or(base.x), axes.y.value_or(base.y), axes.z.value_or(base.z)};
}

/// `base`, with the named axes taken from `changed`.
Vec3 patched(Vec3 base, Axes named, Vec3 changed) {
    return {named.x ? changed.x : base.x, named.y ? changed.y : base.y, named.z ? changed.z : base.z};
}

Request request(const Ref<Object>& object, Kind kind, std::string_view verb, Axes axes,
                const Options& options) {
    return {object, kind, verb, {axes.x, axes.y, axes.z}, options};
}

Vec3 positionOf(const Object& object, bool local) {
    return local ? object.localPosition() : object.position();
}

void put(Object& object, bool local, Vec3 position) {
    local ? object.setLocalPosition(position) : object.setPosition(position);
}

Prepare movement(const Ref<Object>& object, Axes target, bool local) {
    return [=]() -> Apply {
        const Vec3 from = positionOf(*object, local);
        return [=](float part) {
            // Reads the position anew at each step and changes the named axes only, so something
            // else may move the others meanwhile. With x named as 5 and a start of (1, 2, 0), half
            // way gives x = 3 and the present y and z.
            put(*object, local,
                patched(positionOf(*object, local), target, between(from, over(from, target), part)));
        };
    };
}

Prepare rotation(const Ref<Object>& object, Axes target, bool local) {
    return [=]() -> Apply {
        const Vec3 from = local ? object->localEuler() : object->euler();
        const Vec3 to = over(from, target);
        const Vec3 turn{turnBetween(from.x, to.x), turnBetween(from.y, to.y), turnBetween(from.z, to.z)};
        return [=](float part) {
            local ? object->setLocalEuler(from + turn * part) : object->setEuler(from + turn * part);
        };
    };
}

// Reads the start scale as soon as it is called, so callers wrap it in a lambda that runs when the
// tween begins.
Apply scaling(const Ref<Object>& object, Vec3 to) {
    return [=, from = object->localScale()](float part) { object->setLocalScale(between(from, to, part)); };
}

Prepare scaling(const Ref<Object>& object, Axes target) {
    return [=] { return scaling(object, over(object->localScale(), target)); };
}

Prepare fading(const Ref<Object>& object, float alpha) {
    return [=]() -> Apply {
        // Each `Tintable` fades from its own alpha. The list is made once, so one added later is
        // not faded.
        std::vector<std::pair<Ref<Tintable>, float>> starts;
        for (const auto& tinted : object->allInTree<Tintable>(Among::all))
            starts.emplace_back(tinted, tinted->tint().a);
        return [=](float part) {
            for (const auto& [tinted, from] : starts) {
                // Starts from the present tint, so a colour changed meanwhile is kept. The clamp
                // is for curves that overshoot: 0 to 1 at part 1.1 would give 1.1.
                if (tinted) tinted->setTint(tinted->tint().withAlpha(clamp01(between(from, alpha, part))));
            }
        };
    };
}

/// A Catmull-Rom curve that gives each stretch between two points the same time.
Vec3 pointOn(const std::vector<Vec3>& points, float part) {
    const int last = static_cast<int>(points.size()) - 1;
    // With three points, part 0.75 gives 1.5: half way along the second stretch.
    const float along = clamp01(part) * static_cast<float>(last);
    // At part 1 `along` equals `last`; staying on the last stretch, with t = 1, avoids reading
    // past the end. Fewer than two points would make this negative.
    const int stretch = std::min(static_cast<int>(along), last - 1);
    const auto at = [&](int i) { return points[static_cast<std::size_t>(i)]; };
    const Vec3 a = at(stretch);
    const Vec3 b = at(stretch + 1);
    // At an inner point the tangent is half the way between its neighbours, the same for both
    // stretches, so the path has no kink there. With two points both tangents are `b - a` and the
    // curve is a straight line.
    const Vec3 leaving = stretch > 0 ? (b - at(stretch - 1)) / 2.0f : b - a;
    const Vec3 arriving = stretch + 1 < last ? (at(stretch + 2) - a) / 2.0f : b - a;
    const float t = along - static_cast<float>(stretch);
    return a + t * (leaving + t * (3.0f * (b - a) - 2.0f * leaving - arriving +
                                   t * (2.0f * (a - b) + leaving + arriving)));
}

}  // namespace

Axes along(std::string_view axis, float value) {
    const std::string name = strings::lowerCase(axis);
    return name == "x"   ? Axes{.x = value}
           : name == "y" ? Axes{.y = value}
           : name == "z" ? Axes{.z = value}
                         : Axes{};
}

void moveTo(const Ref<Object>& object, Axes position, const Options& options) {
    play(request(object, Kind::move, "to", position, options), movement(object, position, options.local));
}

// The present position is read at once, whatever the delay, and is where the tween ends.
void moveFrom(const Ref<Object>& object, Axes position, const Options& options) {
    playBackwards(request(object, Kind::move, "from", position, options),
                  movement(object, position, options.local));
}

void moveBy(const Ref<Object>& object, Axes distance, const Options& options) {
    play(request(object, Kind::move, "by", distance, options), [=]() -> Apply {
        // In the parent's space, so that it keeps its place on a parent that moves.
        const Vec3 goal = object->position() + object->rotation() * over({}, distance);
        // The difference of two converted points leaves out the parent's own position.
        const Vec3 way = object->parent()
                             ? object->parent()->toLocal(goal) - object->parent()->toLocal(object->position())
                             : goal - object->position();
        return
            [=, from = object->localPosition()](float part) { object->setLocalPosition(from + way * part); };
    });
}

void moveAlong(const Ref<Object>& object, std::vector<Vec3> points, const Options& options) {
    if (points.empty()) return;
    play(request(object, Kind::move, "along", all(points.back()), options), [=]() mutable -> Apply {
        const Vec3 start = positionOf(*object, options.local);
        // A single point gets the start in front even if the object already stands on it, because
        // `pointOn` needs two.
        if (points.size() == 1 || points.front() != start) points.insert(points.begin(), start);
        return [=, local = options.local](float part) { put(*object, local, pointOn(points, part)); };
    });
}

void rotateTo(const Ref<Object>& object, Axes degrees, const Options& options) {
    play(request(object, Kind::rotate, "to", degrees, options), rotation(object, degrees, options.local));
}

void rotateBy(const Ref<Object>& object, Axes turns, const Options& options) {
    play(request(object, Kind::rotate, "by", turns, options), [=]() -> Apply {
        return [=, from = object->localRotation()](float part) {
            // The angle is scaled before it becomes a rotation, so two whole turns do go round
            // twice. Half a turn at part 0.5 is 90 degrees.
            object->setLocalRotation(from * fromEuler(over({}, turns) * 360.0f * part));
        };
    });
}

void scaleTo(const Ref<Object>& object, Axes scale, const Options& options) {
    play(request(object, Kind::scale, "to", scale, options), scaling(object, scale));
}

void scaleFrom(const Ref<Object>& object, Axes scale, const Options& options) {
    playBackwards(request(object, Kind::scale, "from", scale, options), scaling(object, scale));
}

void scaleBy(const Ref<Object>& object, Axes factors, const Options& options) {
    // An unnamed factor is 1: a scale of (2, 2, 2) by x = 1.5 goes to (3, 2, 2).
    play(request(object, Kind::scale, "by", factors, options),
         [=] { return scaling(object, object->localScale() * over(Vec3{1}, factors)); });
}

void fadeTo(const Ref<Object>& object, float alpha, const Options& options) {
    play({object, Kind::fade, "to", {alpha}, options}, fading(object, alpha));
}

void fadeFrom(const Ref<Object>& object, float alpha, const Options& options) {
    playBackwards({object, Kind::fade, "from", {alpha}, options}, fading(object, alpha));
}

// Runs both stages here, without the player, so a fade already under way goes on and writes its
// own alpha at its next step.
void setAlpha(const Ref<Object>& object, float alpha) { fading(object, alpha)()(1); }

void value(const Ref<Object>& object, float from, float to, const Callback<float>& onUpdate,
           const Options& options) {
    // `rivals` is false for this kind, so a repeated request is queued as well.
    play({object, Kind::value, "to", {from, to}, options},
         [=]() -> Apply { return [=](float part) { onUpdate(between(from, to, part)); }; });
}

void slide(Component& owner, Rect& rect, Vec2 corner, const Options& options) {
    // `rect` is a bare pointer into `owner`, so the owner is checked before each read or write
    // through it. If the component goes before its object, the tween runs on without effect.
    const auto prepare = [owner = Ref<Component>{owner}, rect = &rect, corner]() -> Apply {
        return [=, from = owner ? rect->corner() : corner](float part) {
            const Vec2 now = between(from, corner, part);
            if (owner) *rect = {now.x, now.y, rect->width, rect->height};
        };
    };
    // The address of `rect` is the subject, so slides of two rectangles on one object do not
    // replace each other.
    play({owner.object(), Kind::slide, "to", {corner.x, corner.y}, options, &rect}, prepare);
}

}  // namespace ridgerun::tween

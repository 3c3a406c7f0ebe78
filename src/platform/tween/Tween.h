#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/Callback.h"
#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"

namespace ridgerun {

enum class Loop { none, loop, pingPong };
constexpr std::string_view namesOf(Loop) { return "none loop pingPong"; }

/// Gradual changes. A tween takes its start value, and replaces a running one of the same kind on its
/// object, when its own delay ends. A "from" tween jumps to its start at once. Asking for a tween that is
/// already waiting adds nothing. Tweens wait for an inactive object and stop when it is deactivated.
namespace tween {

/// The components to change; the others are left alone.
struct Axes {
    std::optional<float> x{};
    std::optional<float> y{};
    std::optional<float> z{};

    bool operator==(const Axes&) const = default;
};

inline Axes all(Vec3 v) { return {v.x, v.y, v.z}; }
/// The axis named "x", "y" or "z" in either case; none for any other name.
Axes along(std::string_view axis, float value);

struct Options {
    float time = 1;
    float delay = 0;
    Ease ease = Ease::easeOutExpo;
    Loop loop = Loop::none;
    bool local = false;       ///< "To" and "from" values are relative to the parent, not to the world.
    bool realTime = false;    ///< Ignores the time scale.
    Callback<> onComplete{};  ///< At the end, and at the end of each run of a loop.

    bool operator==(const Options&) const = default;
};

void moveTo(const Ref<Object>& object, Axes position, const Options& options = {});
void moveFrom(const Ref<Object>& object, Axes position, const Options& options = {});
/// Along the object's own axes.
void moveBy(const Ref<Object>& object, Axes distance, const Options& options = {});
/// From where it stands, along a smooth curve through the points.
void moveAlong(const Ref<Object>& object, std::vector<Vec3> points, const Options& options = {});

/// Euler angles, each the shorter way round.
void rotateTo(const Ref<Object>& object, Axes degrees, const Options& options = {});
/// Whole turns about the object's own axes.
void rotateBy(const Ref<Object>& object, Axes turns, const Options& options = {});

void scaleTo(const Ref<Object>& object, Axes scale, const Options& options = {});
void scaleFrom(const Ref<Object>& object, Axes scale, const Options& options = {});
void scaleBy(const Ref<Object>& object, Axes factors, const Options& options = {});

// These act on every `Tintable` on the object and below it.

void fadeTo(const Ref<Object>& object, float alpha, const Options& options = {});
void fadeFrom(const Ref<Object>& object, float alpha, const Options& options = {});
/// At once.
void setAlpha(const Ref<Object>& object, float alpha);

/// Hands each value to `onUpdate`. Value tweens never replace one another.
void value(const Ref<Object>& object, float from, float to, const Callback<float>& onUpdate,
           const Options& options = {});
/// Slides the corner of a GUI rectangle, which must be a member of `owner`.
void slide(Component& owner, Rect& rect, Vec2 corner, const Options& options = {});

/// Ends the object's tweens, waiting ones too, where they are and without completion.
void stop(const Ref<Object>& object);

/// For the frame loop.
void advance();

}  // namespace tween
}  // namespace ridgerun

#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/sprites/Looks.h"

namespace ridgerun {

enum class Stretch { none, x, y, both };
constexpr std::string_view namesOf(Stretch) { return "none x y both"; }

/// The rectangle of an interface object, written on the object itself:
/// `<object anchor="top-right" pos="-120 -48" size="200 64">`. The object's local position is the
/// offset of its pivot from the anchor. An object without an area is as large as its parent.
class Area final : public Component {
public:
    static void describe(Schema<Area>& schema);

    /// The rectangle of any object below a canvas, in the object's own space.
    static Rect of(const Object& object);
    /// The same, for a caller that knows the size of the parent's.
    static Rect of(const Object& object, Vec2 parentSize);

    Spot anchor;   ///< In the parent's rectangle.
    Spot pivot;    ///< In this one; it turns and scales about this point.
    Vec2 size{0};  ///< On a stretched axis it is added to the parent's, so -40 leaves 20 on each side.
    Stretch stretch = Stretch::none;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Widget.h"

namespace ridgerun {

/// A window onto a larger child, moved by dragging or the wheel. What lies below it is clipped to
/// its area; disabled, it still clips but stands still. The content starts at the left or the top.
class ScrollView final : public Widget {
public:
    static void describe(Schema<ScrollView>& schema);

    /// From 0 at the start to 1 at the end.
    float value() const;
    void setValue(float value);
    /// The share of the content that is in view.
    float visibleShare() const;
    /// `area` is the view's own.
    void placeContent(Rect area);

    /// Moves on towards the end by a distance in canvas units.
    void scrollBy(float distance);

    /// How far a screen point lies from the start of the view or bar on `object`, in its units.
    float distanceAlong(const Object& object, Vec2 screenPoint) const;
    float lengthOf(const Object& object) const;

    void press(Vec2 point) override;
    void drag(Vec2 point) override;
    void release(bool completed) override;

    Ref<Object> content;  ///< A child.
    bool vertical = false;

private:
    void onUpdate() override;
    float range() const;

    float offset = 0;
    float speed = 0;  ///< Units a frame.
    float grip = 0;   ///< Where the finger was, along the view.
    bool held = false;
};

}  // namespace ridgerun

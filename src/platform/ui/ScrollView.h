#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Widget.h"

namespace ridgerun {

class ScrollBar;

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
    /// Where the content's pivot belongs in this object's space.
    Vec2 contentOrigin() const;

    /// Moves on towards the end by a distance in canvas units.
    void scrollBy(float distance);

    void press(Vec2 point) override;
    void drag(Vec2 point) override;
    void release(bool completed) override;

    Ref<Object> content;  ///< A child.
    bool vertical = false;

private:
    void onUpdate() override;
    float range() const;
    float along(Vec2 screenPoint) const;

    float offset = 0;
    float speed = 0;  ///< Units a frame.
    float grip = 0;   ///< Where the finger was, along the view.
    bool held = false;
};

/// Shows and sets how far a view is scrolled. The handle is hidden while everything is in view.
class ScrollBar final : public Widget {
public:
    static void describe(Schema<ScrollBar>& schema);

    /// From 0 at the left or top to 1 at the other end.
    float value() const;
    void setValue(float value);

    void press(Vec2 point) override { drag(point); }
    void drag(Vec2 point) override;

    Ref<ScrollView> view;
    Ref<Object> handle;  ///< A child with an area; its length and position are set from here.

private:
    void onLateUpdate() override;
    float handleLength() const;
};

}  // namespace ridgerun

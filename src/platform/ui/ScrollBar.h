#pragma once

#include "platform/ui/ScrollView.h"

namespace ridgerun {

/// Shows and sets how far a view is scrolled. Its graphics are hidden while everything is in view.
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

#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Ref.h"

namespace ridgerun {

class Object;
class ScrollView;
class Widget;

/// A finger's hold on what it came down on. The nearest widget is worked and the behaviours beside it hear
/// the pointer hooks; a scroll view further up takes the finger over once it has travelled.
class Grip {
public:
    Grip(Object& landedOn, Vec2 point);

    /// Each later frame of the touch, its last included.
    void follow(const Touch& touch);

private:
    void scrollIfTravelled(Vec2 point);

    Ref<Object> target;
    Ref<Widget> widget;
    Ref<ScrollView> scroller;
    Vec2 start;
};

}  // namespace ridgerun

/*
 * Plays one finger's touch as press, drag and release on a widget, while the target's behaviours
 * hear the matching hooks. A grip is built in the touch's first frame and followed in each later
 * one. Once the finger has travelled far enough, the scroll view replaces the widget, which is
 * released with false, as on a cancelled touch.
 */
#include "platform/input/Grip.h"

#include "platform/input/Picking.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

namespace ridgerun {
namespace {

/// In canvas units: a tap may wobble this far.
constexpr float travelToScroll = 10;

bool works(const Ref<Widget>& widget) { return widget && widget->isLive() && widget->interactable; }

template <class... Args>
void work(const Ref<Widget>& widget, void (Widget::*operation)(Args...), Args... args) {
    if (widget) widget->guarded([&] { ((*widget).*operation)(args...); });
}

}  // namespace

Grip::Grip(Object& landedOn, Vec2 point)
    : widget(landedOn.getUpwards<Widget>()), scroller(landedOn.getUpwards<ScrollView>()), start(point) {
    // Set before a widget that does not work is dropped, so the behaviours beside it still hear
    // the pointer hooks.
    target = widget ? widget->object() : landedOn;
    if (!works(widget)) widget = {};
    work(widget, &Widget::press, point);
    notify(*target, &Behaviour::onPointerDown);
}

void Grip::follow(const Touch& touch) {
    if (!works(widget)) work(std::exchange(widget, {}), &Widget::release, false);
    if (touch.isDown()) {
        scrollIfTravelled(touch.position);
        work(widget, &Widget::drag, touch.position);
    } else if (widget) {
        const Ref<Object> under = picking::objectAt(touch.position);
        const bool stillOn = under && under->isWithin(widget->object());
        work(widget, &Widget::release, stillOn && touch.phase == TouchPhase::Ended);
    }
    if (target) notify(*target, touch.isDown() ? &Behaviour::onPointerDrag : &Behaviour::onPointerUp);
}

void Grip::scrollIfTravelled(Vec2 point) {
    if (!works(scroller) || widget == scroller) return;
    // At a scale factor of 2, a drag of 20 pixels is 10 units and just enough.
    const Vec2 travel = glm::abs(point - start) / Canvas::scaleFactor();
    if ((scroller->vertical ? travel.y : travel.x) < travelToScroll) return;

    work(std::exchange(widget, scroller), &Widget::release, false);
    // Pressed at the starting point, so the drag that comes next in `follow` spans the whole
    // travel.
    work(widget, &Widget::press, start);
}

}  // namespace ridgerun

/*
 * Turns a finger's place on the bar into the view's value, and the view's value back into the
 * handle's place. The bar stores no value itself, so both directions read the view, and `view` and
 * `handle` must be set.
 */
#include "platform/ui/ScrollBar.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Area.h"
#include "platform/ui/Graphic.h"

namespace ridgerun {
namespace {

const Registration<ScrollBar> registration{"ScrollBar"};

constexpr float shortestHandle = 48;

}  // namespace

void ScrollBar::describe(Schema<ScrollBar>& schema) {
    schema.field("view", &ScrollBar::view).field("handle", &ScrollBar::handle);
}

float ScrollBar::value() const { return view->value(); }
void ScrollBar::setValue(float value) { view->setValue(value); }

float ScrollBar::handleLength() const {
    return std::max(view->lengthOf(object()) * view->visibleShare(), shortestHandle);
}

void ScrollBar::drag(Vec2 point) {
    const float travel = view->lengthOf(object()) - handleLength();
    if (!view->isEnabled() || travel <= 0) return;
    // Half the handle is taken off so that its middle meets the finger: on a bar of 400 with a
    // handle of 100, a finger at 200 gives (200 - 50) / 300 = 0.5.
    setValue((view->distanceAlong(object(), point) - handleLength() / 2) / travel);
}

void ScrollBar::onLateUpdate() {
    for (const auto& graphic : object().allInTree<Graphic>()) graphic->setEnabled(view->visibleShare() < 1);

    // Measured from the bar's middle, so a value of 0.5 gives no shift.
    const float shift = (value() - 0.5f) * (view->lengthOf(object()) - handleLength());
    handle->get<Area>()->size[view->vertical] = handleLength();
    handle->setLocalPosition(view->vertical ? Vec3{0, -shift, 0} : Vec3{shift, 0, 0});
}

}  // namespace ridgerun

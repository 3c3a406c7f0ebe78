/*
 * Moves the content by an offset that grows towards the end. Dragging changes the offset directly
 * and leaves a speed behind; once the finger is up, onUpdate() lets that speed run out and draws
 * an overshoot back. placeContent() turns the offset into the content's origin during layout.
 */
#include "platform/ui/ScrollView.h"

#include "platform/scene/Schema.h"
#include "platform/sprites/Affine.h"
#include "platform/ui/Area.h"

namespace ridgerun {
namespace {

const Registration<ScrollView> registration{"ScrollView"};

constexpr float glide = 0.94f;       ///< Of the speed that is left after a frame.
constexpr float springBack = 0.22f;  ///< Of the overshoot that is taken back in a frame.
constexpr float pullBeyondEnd = 0.4f;
constexpr float standstill = 0.05f;

}  // namespace

void ScrollView::describe(Schema<ScrollView>& schema) {
    schema.field("content", &ScrollView::content)
        .field("vertical", &ScrollView::vertical)
        .property("value", &ScrollView::value, &ScrollView::setValue);
}

// `vertical` serves as the index: false picks x, true picks y.
float ScrollView::lengthOf(const Object& object) const { return Area::of(object).size()[vertical]; }

float ScrollView::distanceAlong(const Object& object, Vec2 screenPoint) const {
    const Affine placement = Affine::of(object.matrix());
    // A flat placement cannot be undone.
    if (placement.isFlat()) return 0;
    const Rect area = Area::of(object);
    const Vec2 point = placement.undo(screenPoint) - area.corner();
    // y points up, but the start of a vertical view is its top.
    return vertical ? area.height - point.y : point.x;
}

float ScrollView::range() const {
    // Content shorter than the view gives 0, not a negative range, and so value 0 and a visible
    // share of 1.
    return content ? std::max(lengthOf(*content) - lengthOf(object()), 0.0f) : 0;
}

float ScrollView::value() const { return range() > 0 ? clamp01(offset / range()) : 0; }

void ScrollView::setValue(float value) {
    offset = clamp01(value) * range();
    speed = 0;
}

float ScrollView::visibleShare() const { return range() > 0 ? lengthOf(object()) / lengthOf(*content) : 1; }

void ScrollView::placeContent(Rect area) {
    if (!content) return;
    const Rect inner = Area::of(*content, area.size());
    Vec2 origin = area.centre() - inner.centre();
    if (vertical) {
        // At offset 0 the top edges meet; a growing offset lifts the content, bringing lower parts
        // into view.
        origin.y = area.y + area.height - (inner.y + inner.height) + offset;
    } else {
        origin.x = area.x - inner.x - offset;
    }
    content->setOrigin({origin, 0});
}

void ScrollView::scrollBy(float distance) {
    // The glide adds up to the distance: 100 gives a speed of 6, then 5.64 and so on, which sums
    // to nearly 100 before standstill cuts it off.
    if (range() > 0) speed += distance * (1 - glide);
}

void ScrollView::press(Vec2 point) {
    held = true;
    speed = 0;
    grip = distanceAlong(object(), point);
}

void ScrollView::drag(Vec2 point) {
    const float now = distanceAlong(object(), point);
    // Old place minus new, so pulling towards the start moves on towards the end.
    float step = std::exchange(grip, now) - now;
    // Past an end the content follows at 0.4 of the finger's step: 10 units move it by 4.
    if (offset + step < 0 || offset + step > range()) step *= pullBeyondEnd;
    offset += step;
    speed = blend(speed, step, 0.5f);
}

void ScrollView::release(bool) { held = false; }

void ScrollView::onUpdate() {
    if (held) return;
    offset += speed;
    speed = std::abs(speed) > standstill ? speed * glide : 0;

    // Signed: negative before the start, positive past the end, zero in between.
    const float overshoot = offset - std::clamp(offset, 0.0f, range());
    if (overshoot == 0) return;
    speed /= 2;
    // An overshoot of 100 shrinks to 78 in this frame; one within standstill is removed whole, or
    // it would never quite reach zero.
    offset -= std::abs(overshoot) > standstill ? overshoot * springBack : overshoot;
}

}  // namespace ridgerun

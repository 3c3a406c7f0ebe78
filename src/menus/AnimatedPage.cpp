/*
 * Plays the entrances of a page's parts. The four effects all go through enter, which puts each
 * part back in its place, then hands it to the effect's own tween with a growing delay. The places
 * are noted the first time a part is seen, so a part must be where it belongs when its first
 * entrance starts.
 */
#include "menus/AnimatedPage.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {

void AnimatedPage::describe(Schema<AnimatedPage>& schema) {
    schema.field("objectsType1", &AnimatedPage::objectsType1)
        .field("objectsType2", &AnimatedPage::objectsType2)
        .field("objectsType3", &AnimatedPage::objectsType3)
        .field("val", &AnimatedPage::val);
}

template <class Start>
void AnimatedPage::enter(const Parts& parts, const Timing& timing, Start start) {
    tween::Options options{.time = timing.time,
                           .delay = timing.delay,
                           .ease = timing.ease,
                           .local = true,
                           .realTime = timing.realTime};
    for (const Ref<Object>& part : parts) {
        // Must come before start, which takes the part's current position or scale as the basis of
        // its tween.
        putBack(*part);
        start(*part, options);
        // With a delay of 0.5 and a stagger of 0.2, the parts start at 0.5, 0.7 and 0.9 s.
        options.delay += timing.stagger;
    }
}

void AnimatedPage::putBack(Object& part) {
    tween::stop(part);
    for (const Place& place : places) {
        if (place.part.get() != &part) continue;
        part.setLocalPosition(place.position);
        part.setLocalScale(place.scale);
        return;
    }
    // Not seen before, so where it stands now becomes its place for good.
    places.push_back({part, part.localPosition(), part.localScale()});
}

void AnimatedPage::slideIn(const Parts& parts, Vec2 offset, const Timing& timing) {
    enter(parts, timing, [offset](Object& part, const tween::Options& options) {
        tween::moveFrom(part, tween::all(part.localPosition() + Vec3{offset, 0}), options);
    });
}

void AnimatedPage::slideInFromX(const Parts& parts, float x, const Timing& timing) {
    enter(parts, timing,
          [x](Object& part, const tween::Options& options) { tween::moveFrom(part, {.x = x}, options); });
}

void AnimatedPage::growIn(const Parts& parts, const Timing& timing, Vec3 factor) {
    enter(parts, timing, [factor](Object& part, const tween::Options& options) {
        tween::scaleFrom(part, tween::all(part.localScale() * factor), options);
    });
}

void AnimatedPage::fadeIn(const Parts& parts, const Timing& timing) {
    enter(parts, timing, [](Object& part, const tween::Options& options) {
        // Hidden at once, so the part does not show during its delay.
        tween::setAlpha(part, 0);
        tween::fadeTo(part, 1, options);
    });
}

}  // namespace ridgerun

/*
 * Moves its object either along a named path or in a hop followed by a slide to a marker, as
 * `Ismove` decides. Only the marker branch re-arms the zone, through `Resettrigger`, so that a
 * later firing can make the next step.
 */
#include "gameplay/traps/moving/Moveinpath.h"

#include "gameplay/traps/Checktriggeraction.h"
#include "gameplay/traps/moving/ScenePath.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<Moveinpath> registration{"Moveinpath"};

constexpr float hopSeconds = 0.15f;

}  // namespace

void Moveinpath::describe(Schema<Moveinpath>& schema) {
    schema.field("Triggerobj", &Moveinpath::Triggerobj)
        .field("Timetofinish", &Moveinpath::Timetofinish)
        .field("Ismove", &Moveinpath::Ismove)
        .field("Pathstring", &Moveinpath::Pathstring)
        .field("Pointmove", &Moveinpath::Pointmove)
        .field("Heightvalue", &Moveinpath::Heightvalue)
        .field("Movepos", &Moveinpath::Movepos)
        .field("Count", &Moveinpath::Count)
        .operation("Startnow", &Moveinpath::Startnow)
        .operation("Resettrigger", &Moveinpath::Resettrigger);
}

void Moveinpath::onStart() { Triggerobj = Checktriggeraction::firstIn(object().parent(), Triggerobj); }

void Moveinpath::Startnow() {
    if (!Ismove) {
        tween::moveAlong(object(), ScenePath::named(Pathstring),
                         {.time = Timetofinish, .ease = Ease::linear, .local = true});
    } else if (Pointmove) {
        stepToMarker();
    }
}

void Moveinpath::stepToMarker() {
    tween::moveTo(object(), {.y = object().position().y + Heightvalue},
                  {.time = hopSeconds, .ease = Ease::linear, .local = true});
    // The delay equals the length of the hop, so the two tweens run one after the other instead of
    // both moving the object at once.
    tween::moveTo(object(), tween::all(Pointmove->position()),
                  {.time = Timetofinish, .delay = hopSeconds, .ease = Ease::linear});
    // With three entries in `Movepos`, the first two steps re-arm the zone and the third does not.
    // An empty list still gives one step, because `std::ssize` is signed and the limit becomes -1.
    if (Count >= std::ssize(Movepos) - 1) return;
    ++Count;
    // Waits for the hop and the slide together, 3.15 s at the default time.
    after(Timetofinish + hopSeconds, &Moveinpath::Resettrigger);
}

void Moveinpath::Resettrigger() { Checktriggeraction::rearm(Triggerobj); }

}  // namespace ridgerun

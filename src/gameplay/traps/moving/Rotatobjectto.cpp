/*
 * Turns its object to a fixed local angle and, if `MoveX` is set, slides it to a fixed x. Both are
 * end points, so running `Startnow` again leads to the same pose instead of turning further.
 */
#include "gameplay/traps/moving/Rotatobjectto.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<Rotatobjectto> registration{"Rotatobjectto"};

}  // namespace

void Rotatobjectto::describe(Schema<Rotatobjectto>& schema) {
    schema.field("Timetofinish", &Rotatobjectto::Timetofinish)
        .field("delayvalue", &Rotatobjectto::delayvalue)
        .field("Xamout", &Rotatobjectto::Xamout)
        .field("Anglevalue", &Rotatobjectto::Anglevalue)
        .field("Axisname", &Rotatobjectto::Axisname)
        .field("MoveX", &Rotatobjectto::MoveX)
        .operation("Startnow", &Rotatobjectto::Startnow);
}

void Rotatobjectto::Startnow() {
    log::debug("rotate?? ");
    tween::rotateTo(object(), tween::along(Axisname, Anglevalue),
                    {.time = Timetofinish, .delay = delayvalue, .ease = Ease::linear, .local = true});
    // The options of the turn are not passed on: a `delayvalue` of 2 holds back the turn but not
    // the slide.
    if (MoveX) tween::moveTo(object(), {.x = Xamout});
}

}  // namespace ridgerun

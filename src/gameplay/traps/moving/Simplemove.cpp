/*
 * Starts one tween of its object along a local axis.
 */
#include "gameplay/traps/moving/Simplemove.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<Simplemove> registration{"Simplemove"};

}  // namespace

void Simplemove::describe(Schema<Simplemove>& schema) {
    schema.field("Axisname", &Simplemove::Axisname)
        .field("timetofinish", &Simplemove::timetofinish)
        .field("Valuetomove", &Simplemove::Valuetomove)
        .field("delayvalue", &Simplemove::delayvalue)
        .operation("Startnow", &Simplemove::Startnow);
}

void Simplemove::Startnow() {
    // `Valuetomove` is a place and not a distance: from local x 2 with a value of 5 it travels 3,
    // and from 5 it stays where it is.
    tween::moveTo(object(), tween::along(Axisname, Valuetomove),
                  {.time = timetofinish, .delay = delayvalue, .local = true});
}

}  // namespace ridgerun

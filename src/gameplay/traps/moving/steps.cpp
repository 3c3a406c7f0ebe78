/*
 * Slides `objectToMove` along x at the first collision, whatever the other object is, and then
 * disarms itself.
 */
#include "gameplay/traps/moving/steps.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<steps> registration{"steps"};

constexpr float slideSeconds = 0.3f;

}  // namespace

void steps::describe(Schema<steps>& schema) {
    schema.field("objectToMove", &steps::objectToMove)
        .field("xPos", &steps::xPos)
        .field("colOnce", &steps::colOnce);
}

void steps::onCollisionEnter2D(const Contact&) {
    if (!colOnce || object().tag != "moveObj") return;
    // The end point is counted from where the object stands at the touch: at x 4 with `xPos` -3 it
    // ends at x 1.
    tween::moveTo(objectToMove, {.x = objectToMove->position().x + xPos},
                  {.time = slideSeconds, .ease = Ease::easeInQuad});
    log::debug("move once");
    colOnce = false;
}

}  // namespace ridgerun

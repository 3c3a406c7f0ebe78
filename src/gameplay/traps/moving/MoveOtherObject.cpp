/*
 * Slides `ObjToMove` by an offset when something tagged "BikeObj" enters, then disarms itself
 * through `colOnce`.
 */
#include "gameplay/traps/moving/MoveOtherObject.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<MoveOtherObject> registration{"MoveOtherObject"};

}  // namespace

void MoveOtherObject::describe(Schema<MoveOtherObject>& schema) {
    schema.field("ObjToMove", &MoveOtherObject::ObjToMove)
        .field("Xamount", &MoveOtherObject::Xamount)
        .field("Yamount", &MoveOtherObject::Yamount)
        .field("_delay", &MoveOtherObject::_delay)
        .field("timerr", &MoveOtherObject::timerr)
        .field("colOnce", &MoveOtherObject::colOnce);
}

void MoveOtherObject::onTriggerEnter2D(const Contact& contact) {
    if (!colOnce) return;
    log::debug("move once");
    if (contact.other.tag != "BikeObj") return;
    const Vec3 from = ObjToMove->position();
    // The tween takes an end point, so the offset is added to the position at the moment of entry:
    // from x 4 with `Xamount` 3 it ends at x 7.
    tween::moveTo(ObjToMove, {.x = from.x + Xamount, .y = from.y + Yamount},
                  {.time = timerr, .delay = static_cast<float>(_delay), .ease = Ease::easeInQuad});
    // Cleared only after the tag check, so that other objects passing through leave the trigger
    // armed.
    colOnce = false;
}

}  // namespace ridgerun

/*
 * Lets a zone fire once, on the front wheel or on a key, and stay spent until it is reset; the
 * static helpers let traps find their zone and re-arm it.
 */
#include "gameplay/traps/Checktriggeraction.h"

#include "gameplay/traps/Wheels.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Checktriggeraction> registration{"Checktriggeraction"};

}  // namespace

void Checktriggeraction::describe(Schema<Checktriggeraction>& schema) {
    schema.field("Isaction", &Checktriggeraction::Isaction)
        .field("Refobj", &Checktriggeraction::Refobj)
        .operation("Reset", &Checktriggeraction::Reset);
}

Ref<Object> Checktriggeraction::firstIn(const Ref<Object>& top, const Ref<Object>& fallback) {
    const auto zone = top ? top->getInTree<Checktriggeraction>() : nullptr;
    return zone ? zone->object() : fallback;
}

void Checktriggeraction::rearm(const Ref<Object>& zone) {
    if (zone) zone->sendUpwards("Reset");
}

void Checktriggeraction::onStart() {
    if (const auto renderer = object().get<Renderer>()) renderer->setEnabled(false);
}

void Checktriggeraction::onUpdate() {
    // Right Control fires the zone without the bike, under the same once-only rule.
    if (input::keyPressed(Key::RightControl)) fire();
}

void Checktriggeraction::onTriggerEnter2D(const Contact& contact) {
    if (isFrontWheel(contact.other)) fire();
}

void Checktriggeraction::fire() {
    if (Isaction) return;
    // Set before the message goes out, so that a "Reset" sent in answer is not overwritten. A zone
    // without `Refobj` is spent all the same.
    Isaction = true;
    if (Refobj) Refobj->sendUpwards("Startnow");
}

}  // namespace ridgerun

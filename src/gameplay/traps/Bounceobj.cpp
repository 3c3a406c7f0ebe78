/*
 * Runs the bike's launch when "Startnow" arrives, and one second later puts the pad back where it
 * stood at the start and re-arms the zone.
 */
#include "gameplay/traps/Bounceobj.h"

#include "gameplay/bike/RBike.h"
#include "gameplay/traps/Checktriggeraction.h"
#include "platform/physics2d/Body2D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Bounceobj> registration{"Bounceobj"};

constexpr float rearmSeconds = 1;

}  // namespace

void Bounceobj::describe(Schema<Bounceobj>& schema) {
    schema.field("Myrigidbody", &Bounceobj::Myrigidbody)
        .field("Initpos", &Bounceobj::Initpos)
        .field("Triggerobj", &Bounceobj::Triggerobj)
        .operation("Startnow", &Bounceobj::Startnow)
        .operation("Resetpos", &Bounceobj::Resetpos);
}

void Bounceobj::onStart() {
    Myrigidbody = object().get<Body2D>();
    if (Myrigidbody) Myrigidbody->setKinematic(true);
    // Searching from the parent also finds a zone that stands beside the pad.
    Triggerobj = Checktriggeraction::firstIn(object().parent());
    Initpos = object().position();
}

void Bounceobj::Startnow() {
    // The launch runs on the pad, so it ends if the pad goes away.
    if (RBike::obj) run(RBike::obj->Addangularforce());
    // Set even when there is no bike, so the zone is re-armed either way. The second counts from
    // the start of the launch, not from its end.
    after(rearmSeconds, &Bounceobj::Resetpos);
}

void Bounceobj::Resetpos() {
    object().setPosition(Initpos);
    Checktriggeraction::rearm(Triggerobj);
}

}  // namespace ridgerun

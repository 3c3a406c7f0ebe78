/*
 * Remembers where its object starts, then keeps returning it there on a timer, first after one
 * second and then at six, eleven and so on.
 */
#include "gameplay/scenery/createcubes.h"

#include "platform/physics3d/Body3D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<createcubes> registration{"createcubes"};

constexpr float firstAfter = 1;
constexpr float period = 5;

}  // namespace

void createcubes::describe(Schema<createcubes>& schema) { schema.field("startpos", &createcubes::startpos); }

void createcubes::onStart() {
    startpos = object().position();
    every(period, &createcubes::putBack, firstAfter);
}

void createcubes::putBack() {
    // The timer goes on while the object is inactive; such a turn is skipped and the next one
    // still comes.
    if (!object().isActiveInScene()) return;
    object().setPosition(startpos);
    // Otherwise the body would carry its falling speed into the next drop.
    object().get<Body3D>()->setVelocity({});
}

}  // namespace ridgerun

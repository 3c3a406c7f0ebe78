/*
 * Pushes its own body along its right direction during contact with the rail, once `Startnow` has
 * set `Isstart`.
 */
#include "gameplay/traps/moving/Movefwd.h"

#include "platform/physics2d/Body2D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Movefwd> registration{"Movefwd"};

constexpr std::string_view railName = "Constant (4)";

}  // namespace

void Movefwd::describe(Schema<Movefwd>& schema) {
    schema.field("Speedmove", &Movefwd::Speedmove)
        .field("Maxspeed", &Movefwd::Maxspeed)
        .field("Isstart", &Movefwd::Isstart)
        .field("Rigidobj", &Movefwd::Rigidobj)
        .operation("Startnow", &Movefwd::Startnow);
}

void Movefwd::onStart() { Rigidobj = object().get<Body2D>(); }

void Movefwd::onCollisionStay2D(const Contact& contact) {
    if (!Isstart || contact.other.name != railName || glm::length(Rigidobj->velocity()) >= Maxspeed) return;
    // The mass cancels out: at `Speedmove` 5 a body of mass 2 gets a force of 10 and gains speed
    // just as one of mass 1 does.
    Rigidobj->addForce(Vec2{object().right()} * Rigidobj->mass * Speedmove);
}

}  // namespace ridgerun

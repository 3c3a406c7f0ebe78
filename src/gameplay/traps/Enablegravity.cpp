/*
 * Freezes the bodies under this object at the start, frees them half a second after "Startnow",
 * and on "Resetagain" puts the tree back and re-arms the zone. Storepos has to run before a reset,
 * because the reset works from the poses stored there.
 */
#include "gameplay/traps/Enablegravity.h"

#include "gameplay/traps/Checktriggeraction.h"
#include "platform/physics2d/Body2D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Enablegravity> registration{"Enablegravity"};

constexpr float secondsToFall = 0.5f;

}  // namespace

void Enablegravity::describe(Schema<Enablegravity>& schema) {
    schema.field("Triggerobj", &Enablegravity::Triggerobj)
        .operation("Startnow", &Enablegravity::Startnow)
        .operation("Resetagain", &Enablegravity::Resetagain);
}

void Enablegravity::onStart() {
    Storepos();
    // The whole tree is searched; the zone already set in `Triggerobj` counts only if none is
    // found.
    Triggerobj = Checktriggeraction::firstIn(object().root(), Triggerobj);
}

void Enablegravity::Storepos() {
    Initialpos = object().root().position();
    Initialrot = object().root().euler();
    for (const auto& body : bodies()) {
        body->setKinematic(true);
        allrigids.push_back({body, body->object().position(), body->object().euler()});
    }
}

void Enablegravity::Startnow() { after(secondsToFall, &Enablegravity::AfterDelay); }

void Enablegravity::AfterDelay() {
    for (const auto& body : bodies()) body->setKinematic(false);
}

void Enablegravity::Resetagain() {
    // The root goes first, since moving it carries its children along; the pieces then get their
    // own poses.
    object().root().setPosition(Initialpos);
    object().root().setEuler(Initialrot);
    log::debug("Count is {}", allrigids.size());
    for (const Piece& piece : allrigids) {
        piece.body->setKinematic(true);
        piece.body->object().setPosition(piece.pos);
        piece.body->object().setEuler(piece.rot);
    }
    Checktriggeraction::rearm(Triggerobj);
}

std::vector<Ref<Body2D>> Enablegravity::bodies() const {
    std::vector<Ref<Body2D>> found;
    for (const auto& child : object().children()) {
        // Children without a body are skipped, and a body on this object itself is not looked at.
        if (const auto body = child->getInTree<Body2D>()) found.push_back(body);
    }
    return found;
}

}  // namespace ridgerun

/*
 * Keeps a group of pieces hanging until its trap is triggered, and can restore the group
 * afterwards. onStart records each body with its position and rotation in three parallel lists;
 * Startnow frees the bodies after half a second, and Resetagain walks the lists to put them back.
 */
#include "gameplay/traps/falling/Enablegravity.h"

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
        .field("allrigids", &Enablegravity::allrigids)
        .field("pos", &Enablegravity::pos)
        .field("rot", &Enablegravity::rot)
        .field("Initialpos", &Enablegravity::Initialpos)
        .field("Initialrot", &Enablegravity::Initialrot)
        .operation("Startnow", &Enablegravity::Startnow)
        .operation("Resetagain", &Enablegravity::Resetagain)
        .operation("Storepos", &Enablegravity::Storepos)
        .operation("AfterDelay", &Enablegravity::AfterDelay);
}

void Enablegravity::onStart() {
    Storepos();
    Triggerobj = Checktriggeraction::firstIn(object().root(), Triggerobj);
}

void Enablegravity::Storepos() {
    Initialpos = object().root().position();
    Initialrot = object().root().euler();
    // The three lists grow together, so one index means one body in all of them. They are not
    // emptied first, so a second run would add the bodies again with their poses at that time.
    for (const auto& body : bodies()) {
        body->setKinematic(true);
        allrigids.push_back(body);
        pos.push_back(body->object().position());
        rot.push_back(body->object().euler());
    }
}

void Enablegravity::Startnow() { after(secondsToFall, &Enablegravity::AfterDelay); }

// Looks the bodies up anew, so a piece added under this object since the start falls too, though a
// reset would not put it back.
void Enablegravity::AfterDelay() {
    for (const auto& body : bodies()) body->setKinematic(false);
}

void Enablegravity::Resetagain() {
    object().root().setPosition(Initialpos);
    object().root().setEuler(Initialrot);
    log::debug("Count is {}", allrigids.size());
    for (std::size_t i = 0; i < allrigids.size(); ++i) {
        // Held still before it is placed, so that the physics does not go on moving it.
        allrigids[i]->setKinematic(true);
        allrigids[i]->object().setPosition(pos.at(i));
        allrigids[i]->object().setEuler(rot.at(i));
    }
    Checktriggeraction::rearm(Triggerobj);
}

std::vector<Ref<Body2D>> Enablegravity::bodies() const {
    std::vector<Ref<Body2D>> found;
    for (const auto& child : object().children()) {
        if (const auto body = child->getInTree<Body2D>()) found.push_back(body);
    }
    return found;
}

}  // namespace ridgerun

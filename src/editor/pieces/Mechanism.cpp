/*
 * Holds a working assembly still until a ride comes near, and replaces it with a fresh one
 * afterwards. `assemble` makes it and puts its moving parts in `held`, `onUpdate` wakes them, and
 * `restore` starts over.
 */
#include "editor/pieces/Mechanism.h"

#include "editor/MainView.h"
#include "platform/physics/Body.h"
#include "platform/physics2d/Joint2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Mechanism> registration{"Mechanism"};

/// From the camera; further than a rider can see anything move.
constexpr float wakingDistance = 42;

bool canMoveThings(Component& part) {
    return part.asBehaviour() || dynamic_cast<Body*>(&part) || dynamic_cast<Joint2D*>(&part);
}

}  // namespace

void Mechanism::describe(Schema<Mechanism>& schema) { schema.field("works", &Mechanism::works); }

void Mechanism::onCreate() {
    MainView::IsEditorModeEvent.add({this, &Mechanism::restore});
    assemble();
}

void Mechanism::assemble() {
    assembled = scene::instantiate(works, {.parent = object()});
    for (const auto& part : assembled->allInTree<Component>(Among::all)) {
        // A part that is already off stays out of `held`, so waking does not switch it on.
        if (!part->isEnabled() || !canMoveThings(*part)) continue;
        part->setEnabled(false);
        held.push_back(part);
    }
}

void Mechanism::onUpdate() {
    if (spent) restore();
    // Where there is an editor, the assembly waits for a test ride; without one, only the distance
    // counts.
    if (running || (MainView::mee && !MainView::nowinTestMode)) return;
    if (glm::distance(Camera::main()->object().position(), object().position()) > wakingDistance) return;
    // Empties `held` as it wakes the parts, leaving it ready for the next `assemble`.
    for (const auto& part : std::exchange(held, {})) part->setEnabled(true);
    running = true;
}

void Mechanism::restore() {
    // An assembly that has not been woken is still fresh. Building another would also add to a
    // `held` that is not yet empty.
    if (!running) return;
    running = spent = false;
    assembled->setActive(false);
    assembled->destroy();
    assemble();
}

}  // namespace ridgerun

/*
 * Swaps a piece's colliders as the editor and the test ride take turns. `GetAllObjects` collects
 * both kinds once at the start, the events of `MainView` call the two conversions, and `useMeshes`
 * does the switching. `_in` holds the current state, so a repeated event does nothing.
 */
#include "editor/pieces/CollisionConverter.h"

#include "editor/MainView.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<CollisionConverter> registration{"CollisionConverter"};
}

void CollisionConverter::describe(Schema<CollisionConverter>& schema) {
    schema.field("_in", &CollisionConverter::_in)
        .field("PCollisers", &CollisionConverter::PCollisers)
        .field("MColliders", &CollisionConverter::MColliders)
        .operation("ConvertCollisionTo2D", &CollisionConverter::ConvertCollisionTo2D)
        .operation("ConvertCollisionTo3D", &CollisionConverter::ConvertCollisionTo3D)
        .operation("GetAllObjects", &CollisionConverter::GetAllObjects);
}

void CollisionConverter::onEnable() {
    MainView::IsEditorModeEvent.add({this, &CollisionConverter::ConvertCollisionTo3D});
    MainView::IsTestingModeEvent.add({this, &CollisionConverter::ConvertCollisionTo2D});
}

void CollisionConverter::onDisable() {
    MainView::IsEditorModeEvent.remove({this, &CollisionConverter::ConvertCollisionTo3D});
    MainView::IsTestingModeEvent.remove({this, &CollisionConverter::ConvertCollisionTo2D});
}

void CollisionConverter::GetAllObjects() {
    // Emptied first, so that calling this operation again does not list a collider twice.
    PCollisers.clear();
    MColliders.clear();
    for (const auto& part : object().children()) {
        if (!part->get<Renderer>()) continue;
        MColliders.emplace_back(part->getOrAdd<MeshCollider3D>());
        // A part with no child, or with several, gets its mesh collider only and is passed over
        // without a message. A single child that lacks a 2D collider is logged.
        if (part->childCount() != 1) continue;
        if (const auto collider = part->child(0).get<Collider2D>()) {
            PCollisers.push_back(collider);
        } else {
            log::error("MISSING 2D COLLIDER -{}", part->name);
        }
    }
}

void CollisionConverter::ConvertCollisionTo2D() {
    // `exchange` returns the old state: "3D" goes on to switch, "2D" stops here.
    if (std::exchange(_in, "2D") != "2D") useMeshes(false);
}

void CollisionConverter::ConvertCollisionTo3D() {
    if (std::exchange(_in, "3D") == "3D") return;
    // `useMeshes` touches colliders alone, so the piece's 2D body is taken off here before the
    // meshes come on.
    if (const auto body = object().get<Body2D>()) body->destroy();
    useMeshes(true);
}

void CollisionConverter::useMeshes(bool meshes) {
    for (const auto& collider : PCollisers) {
        // The 2D collider has a child object of its own, which can be switched off whole. The mesh
        // collider sits on the part that is drawn, so only the component is switched there. The
        // references are checked because a part may be gone by now.
        if (collider) collider->object().setActive(!meshes);
    }
    for (const auto& collider : MColliders) {
        if (collider) collider->setEnabled(meshes);
    }
}

}  // namespace ridgerun

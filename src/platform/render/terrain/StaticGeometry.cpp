/*
 * Walks down from this object once, before the first draw, and bakes the meshes of suitable
 * renderers into `Chunks`. They are stored in this object's coordinates, so `submit` needs just
 * its current pose to move them all.
 */
#include "platform/render/terrain/StaticGeometry.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<StaticGeometry> registration{"StaticGeometry"};

// Asked of children but not of the top object, which holds a `StaticGeometry` itself. A nested one
// merges its own branch.
bool mayChange(const Object& branch) {
    return !branch.isActive() || branch.get<Behaviour>() || branch.get<StaticGeometry>();
}

}  // namespace

void StaticGeometry::describe(Schema<StaticGeometry>& schema) {
    schema.field("chunkWidth", &StaticGeometry::chunkWidth);
}

void StaticGeometry::prepare() {
    if (chunks) return;
    chunks.emplace(std::max(chunkWidth, 1.f));
    merge(object(), glm::inverse(object().matrix()));
    chunks->trim();
}

void StaticGeometry::submit(DrawList& list) { chunks->submit(list, render::drawnPose(object())); }

void StaticGeometry::merge(Object& branch, const Mat4& worldToLocal) {
    for (const auto& component : branch.components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        // Skips the renderer alone; the children of its object are still visited.
        if (!renderer || !renderer->isMergeable() || branch.layer != object().layer) continue;
        for (std::size_t part = 0; part < renderer->materialCount(); ++part) {
            chunks->add(renderer->meshOf(part), renderer->sharedMaterial(part),
                        worldToLocal * branch.matrix());
        }
        renderer->merged = true;
    }
    for (const auto& child : branch.children()) {
        if (!mayChange(*child)) merge(*child, worldToLocal);
    }
}

}  // namespace ridgerun

/*
 * Draws an object's whole tree with one mesh per material. merge gathers the geometry and switches
 * its sources off, then onStart gives each part to show. merge must finish before a child is
 * created, or the child's renderer would be gathered too.
 */
#include "gameplay/bike/CombineChildren.h"

#include "legacy/screens/biketexturechange.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<CombineChildren> registration{"CombineChildren"};

/// Switches off the renderers that it takes in.
Model merge(Object& top) {
    // Vertices end up in this object's own space: with it at x = 10 and a renderer at x = 12, both
    // unrotated, the mesh lands at x = 2.
    const Mat4 worldToLocal = glm::inverse(top.matrix());
    Model merged;
    for (const Ref<Renderer>& renderer : top.allInTree<Renderer>()) {
        if (!renderer->isEnabled() || !renderer->model()) continue;
        for (std::size_t i = 0; i < renderer->materialCount(); ++i)
            merged.meshOf(renderer->sharedMaterial(i))
                .append(renderer->meshOf(i), worldToLocal * renderer->object().matrix());
        renderer->setEnabled(false);
    }
    return merged;
}

void show(Object& object, Model::Part part) {
    auto model = std::make_shared<Model>();
    model->parts.push_back(std::move(part));
    Renderer& renderer = object.getOrAdd<Renderer>();
    renderer.setModel(std::move(model));
    // merge may have switched off this very renderer, as its walk takes in the object itself.
    renderer.setEnabled(true);
}

}  // namespace

void CombineChildren::onStart() {
    Model merged = merge(object());
    if (merged.parts.size() == 1) return show(object(), std::move(merged.parts.front()));

    for (Model::Part& part : merged.parts) {
        Object& child = scene::create("Combined mesh", object());
        child.tag = "Changetex";
        show(child, std::move(part));
        child.add<biketexturechange>();
    }
}

}  // namespace ridgerun

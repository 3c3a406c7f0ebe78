/*
 * Makes pieces from their stored names, and gathers what a piece shows into one model for its
 * pictures.
 */
#include "editor/pieces/Catalogue.h"

#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"

namespace ridgerun::catalogue {

Object& create(std::string_view name, Vec2 position, float angle) {
    // Checked first because the name becomes part of a resource path on the next line.
    if (!has(name)) throw Fault{"there is no piece \"{}\"", name};
    Object& piece = scene::instantiate(fmt::format("OBJECTS/{}", name),
                                       {.position = Vec3{position, 0}, .rotation = turnAbout(zAxis, angle)});
    piece.name = name;
    return piece;
}

std::shared_ptr<const Model> likenessOf(std::string_view name) {
    Object& sitter = create(name, {});
    const auto likeness = std::make_shared<Model>();
    for (const auto& renderer : sitter.allInTree<Renderer>()) {
        // Each model is added with its object's matrix, so the parts keep their places. Renderers
        // without a model are passed over.
        if (renderer->model()) likeness->append(*renderer->model(), renderer->object().matrix());
    }
    sitter.setActive(false);
    sitter.destroy();
    return likeness;
}

}  // namespace ridgerun::catalogue

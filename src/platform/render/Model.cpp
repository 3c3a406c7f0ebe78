/*
 * Finds, builds and merges models, each a list of meshes with one material apiece. Models come
 * from a shelf by path, from markup, or from a builder function whose result is cached under its
 * recipe. Merging and building go through meshOf, which keeps one part for each material.
 */
#include "platform/render/Model.h"

#include <algorithm>

#include "platform/base/PerLaunch.h"
#include "platform/render/formats/ModelReader.h"
#include "platform/resources/Cache.h"
#include "platform/resources/Shelf.h"

namespace ridgerun {
namespace {

PerLaunch<Shelf<Model>> shelf;
PerLaunch<Cache<std::string, Model>> builtAlike;

}  // namespace

std::shared_ptr<Model> Model::load(std::string_view path) { return shelf->load("models", path); }

bool Model::exists(std::string_view path) {
    // Parameters are cut off first, so "props/Cactus; height=3" asks for the file of props/Cactus.
    return content::exists(fmt::format("models/{}.xml", markup::Request::from(path).path));
}

std::shared_ptr<Model> Model::fromElement(const Element& element) {
    return std::make_shared<Model>(readModel(element));
}

std::shared_ptr<Model> Model::built(const std::string& recipe, const std::function<void(Model&)>& build) {
    return builtAlike->get(recipe, [&] {
        const auto model = std::make_shared<Model>();
        build(*model);
        model->trim();
        return model;
    });
}

// Materials are matched by pointer, so two equal copies get separate parts. Adding a part can move
// the others in memory, so a reference returned earlier must not be kept across a call with a new
// material.
Mesh& Model::meshOf(const std::shared_ptr<Material>& material) {
    const auto found =
        std::find_if(parts.begin(), parts.end(), [&](const Part& part) { return part.material == material; });
    return found != parts.end() ? found->mesh : parts.emplace_back(Part{material, {}}).mesh;
}

void Model::append(const Model& other, const Mat4& matrix) {
    for (const Part& part : other.parts) meshOf(part.material).append(part.mesh, matrix);
}

void Model::trim() {
    for (Part& part : parts) {
        part.mesh.vertices.shrink_to_fit();
        part.mesh.indices.shrink_to_fit();
    }
}

Bounds Model::bounds() const {
    Bounds box;
    for (const Part& part : parts) box.add(part.mesh.bounds());
    return box;
}

std::size_t Model::triangleCount() const {
    std::size_t count = 0;
    for (const Part& part : parts) count += part.mesh.triangleCount();
    return count;
}

}  // namespace ridgerun

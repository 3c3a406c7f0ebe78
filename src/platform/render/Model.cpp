#include "platform/render/Model.h"

#include <algorithm>

#include "platform/base/PerLaunch.h"
#include "platform/render/ModelReader.h"
#include "platform/render/Shelf.h"

namespace ridgerun {
namespace {

PerLaunch<Shelf<Model>> shelf;

}  // namespace

std::shared_ptr<Model> Model::load(std::string_view path) { return shelf->load("models", path); }

std::shared_ptr<Model> Model::fromElement(const Element& element) {
    return std::make_shared<Model>(readModel(element));
}

Mesh& Model::meshOf(const std::shared_ptr<Material>& material) {
    const auto found =
        std::find_if(parts.begin(), parts.end(), [&](const Part& part) { return part.material == material; });
    return found != parts.end() ? found->mesh : parts.emplace_back(Part{material, {}}).mesh;
}

std::uint8_t Model::boneNumber(std::string_view name) {
    auto found = std::find(bones.begin(), bones.end(), name);
    if (found == bones.end()) {
        if (bones.size() > UINT8_MAX) throw Fault{"a model has too many bones"};
        found = bones.emplace(found, name);
    }
    return static_cast<std::uint8_t>(found - bones.begin());
}

void Model::append(const Model& other, const Mat4& matrix) {
    std::vector<std::uint8_t> renumbered;
    for (const std::string& bone : other.bones) renumbered.push_back(boneNumber(bone));
    for (const Part& part : other.parts) {
        Mesh& mesh = meshOf(part.material);
        const std::size_t first = mesh.vertices.size();
        mesh.append(part.mesh, matrix);
        for (std::size_t i = first; !renumbered.empty() && i < mesh.vertices.size(); ++i) {
            for (std::uint8_t& bone : mesh.vertices[i].bones) bone = renumbered[bone];
        }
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

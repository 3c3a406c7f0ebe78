#include "platform/physics3d/MeshShapes.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <map>
#include <tuple>

#include "platform/base/PerLaunch.h"
#include "platform/physics3d/Mount3D.h"
#include "platform/render/Model.h"

namespace ridgerun::physics3d {
namespace {

constexpr float hullMargin = 0.01f;

/// Three corners to a triangle.
std::vector<Vec3> soundTriangles(const Model& model, Vec3 scale) {
    std::vector<Vec3> corners;
    for (const Model::Part& part : model.parts) {
        const Mesh& mesh = part.mesh;
        const auto corner = [&](std::size_t i) { return mesh.vertices.at(mesh.indices[i]).position * scale; };
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
            const float doubleArea = glm::length(glm::cross(b - a, c - a));
            if (doubleArea > 1e-6f && doubleArea < 1e12f) corners.insert(corners.end(), {a, b, c});
        }
    }
    return corners;
}

/// The library's mesh shape only borrows its triangles and their edge angles; this one owns them.
class Surface final : public btBvhTriangleMeshShape {
public:
    explicit Surface(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), triangles(std::move(mesh)) {
        btGenerateInternalEdgeInfo(this, &edges);
    }

private:
    std::unique_ptr<btTriangleMesh> triangles;
    btTriangleInfoMap edges;
};

/// A shape made, and the model it was made of, so that a model made later at the same address is not taken
/// for it.
struct Made {
    std::weak_ptr<Model> model;
    std::weak_ptr<btCollisionShape> shape;
};
using Key = std::tuple<const Model*, float, float, float, bool>;

struct Shapes {
    std::map<Key, Made> made;
    std::size_t sizeWhenSwept = 0;
};
PerLaunch<Shapes> shapes;

}  // namespace

std::shared_ptr<btCollisionShape> sharedShape(
    const std::shared_ptr<Model>& model, Vec3 scale, bool hull,
    const std::function<std::unique_ptr<btCollisionShape>()>& make) {
    Made& entry = shapes->made[{model.get(), scale.x, scale.y, scale.z, hull}];
    if (entry.model.lock() == model) {
        if (auto shape = entry.shape.lock()) return shape;
    }
    std::shared_ptr<btCollisionShape> shape = make();
    entry = {model, shape};
    // Shapes and models that are gone leave their entries behind; they go once the table has doubled.
    if (shapes->made.size() > 2 * shapes->sizeWhenSwept + 64) {
        std::erase_if(shapes->made, [](const auto& item) { return item.second.shape.expired(); });
        shapes->sizeWhenSwept = shapes->made.size();
    }
    return shape;
}

std::unique_ptr<btCollisionShape> surfaceOf(const Model& model, Vec3 scale) {
    const std::vector<Vec3> corners = soundTriangles(model, scale);
    if (corners.empty()) return nullptr;
    auto mesh = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i < corners.size(); i += 3)
        mesh->addTriangle(native(corners[i]), native(corners[i + 1]), native(corners[i + 2]));
    return std::make_unique<Surface>(std::move(mesh));
}

std::unique_ptr<btCollisionShape> hullOf(const Model& model, Vec3 scale) {
    const std::vector<Vec3> corners = soundTriangles(model, scale);
    if (corners.empty()) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3 corner : corners) hull->addPoint(native(corner), false);
    hull->optimizeConvexHull();
    hull->setMargin(hullMargin);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace ridgerun::physics3d

#include "platform/physics3d/MeshShapes.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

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

}  // namespace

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

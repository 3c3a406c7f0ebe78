#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/pipeline/Upload.h"

namespace ridgerun {

/// A box along the axes. It starts empty and grows round what is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 size() const { return empty() ? Vec3{0} : max - min; }

    void add(Vec3 point);
    void add(const Bounds& other);
    /// The box round this one after it has been moved by `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};               ///< (0, 0) is the picture's top left corner.
    Color color{1, 1, 1, 1};  ///< Multiplies the material's, so a many-coloured model is one draw.
    /// In a model with bones: the two that carry the vertex, half each. They may be the same one.
    std::array<std::uint8_t, 2> bones{};
};

/// Triangles of one material. The front of a triangle a, b, c is the side that cross(b - a, c - a) points
/// to; with +z away from the viewer, its corners run clockwise on screen.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three to a triangle.
    Upload uploaded;

    bool empty() const { return indices.empty(); }
    std::size_t triangleCount() const { return indices.size() / 3; }
    /// Measured on each call.
    Bounds bounds() const;

    /// Adds a flat face with corners of its own. The normals given are replaced by the face's.
    void addTriangle(Vertex a, Vertex b, Vertex c);
    void addQuad(Vertex a, Vertex b, Vertex c, Vertex d);
    void append(const Mesh& other);
    void append(const Mesh& other, const Mat4& matrix);

    /// Fronts stay fronts, also under a matrix that mirrors.
    void transform(const Mat4& matrix);
    void turnInsideOut();
    /// Multiplies every vertex's colour.
    void tint(Color color);
    /// Works the normals out afresh: faces that meet at less than `creaseDegrees` are shaded as one
    /// surface, so 0 gives facets. Drops faces without area and joins vertices that end up alike.
    void shade(float creaseDegrees);
};

}  // namespace ridgerun

/*
 * Builds, merges, moves and shades triangle meshes, and measures the boxes round them. Adding and
 * appending put vertices at the end and number the new indices from the old vertex count. Shading
 * takes the mesh apart into corners, sorts them by place, gives each a normal from the faces it
 * meets there, and welds what looks alike into a new mesh. Indices must come in threes throughout,
 * as faces are walked in steps of three.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <tuple>

namespace ridgerun {
namespace {

/// Corners nearer to one another than this are one point of the surface.
constexpr float weldDistance = 1e-4f;
// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float smallestArea = 1e-9f;

/// Unlike `directionOf`, it takes the tiny vectors that the cross products of small faces are.
Vec3 normalOf(Vec3 area) { return glm::length(area) > 0 ? glm::normalize(area) : yAxis; }

/// One triangle's use of a vertex.
struct Corner {
    std::tuple<long, long, long> place;
    std::size_t slot;  ///< Its position in the list of indices.
    // Points into the mesh being read, so its vertices must stay put while corners are in use.
    const Vertex* vertex;
    Vec3 faceNormal;
    // In radians, between the two edges that leave this corner; the weight of its face in a shared
    // normal.
    float angle;
};

// Rounds to a grid of weldDistance: x = 0.00012 is 1.2 cells and lands in cell 1, as does 0.00009.
// Whole numbers can be sorted and compared exactly, which nearly equal floats cannot.
std::tuple<long, long, long> placeOf(Vec3 position) {
    const Vec3 cell = position / weldDistance;
    return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

/// The corners of all faces that have an area, with those at the same place next to one another.
std::vector<Corner> cornersByPlace(const Mesh& mesh) {
    std::vector<Corner> corners;
    corners.reserve(mesh.indices.size());
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t i) -> const Vertex& {
            return mesh.vertices[mesh.indices[first + i % 3]];
        };
        const Vec3 area = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // A face with two corners in one cell would collapse to a line once they are welded.
        const bool pinched = placeOf(at(0).position) == placeOf(at(1).position) ||
                             placeOf(at(1).position) == placeOf(at(2).position) ||
                             placeOf(at(2).position) == placeOf(at(0).position);
        if (pinched || glm::length(area) < smallestArea) continue;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3 here = at(i).position;
            const float cosine =
                glm::dot(directionOf(at(i + 1).position - here), directionOf(at(i + 2).position - here));
            // The slot counts kept corners, so dropped faces leave no gaps in the new index list.
            // The clamp matters because rounding can push the cosine just past 1, where acos gives
            // NaN.
            corners.push_back({placeOf(here), corners.size(), &at(i), glm::normalize(area),
                               std::acos(std::clamp(cosine, -1.0f, 1.0f))});
        }
    }
    std::stable_sort(corners.begin(), corners.end(), [](auto& a, auto& b) { return a.place < b.place; });
    return corners;
}

// Sums the faces within the crease of this corner's own face, each weighted by its angle.
// Weighting keeps the way a face is cut from tilting the result: a square's corner counts 90
// degrees whether whole or split into 45 and 45.
Vec3 normalAt(const Corner& corner, std::span<const Corner> neighbours, float creaseCosine) {
    Vec3 sum{0};
    for (const Corner& other : neighbours) {
        if (glm::dot(corner.faceNormal, other.faceNormal) >= creaseCosine)
            sum += other.faceNormal * other.angle;
    }
    return normalOf(sum);
}

// Normals may differ by about 0.8 degrees. Position is not compared, so both vertices must come
// from the same place.
bool looksAlike(const Vertex& a, const Vertex& b) {
    return glm::dot(a.normal, b.normal) > 0.9999f && a.uv == b.uv && a.color == b.color && a.bones == b.bones;
}

}  // namespace

void Bounds::add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

// An empty box changes nothing here, since its min is the largest float and its max the lowest.
void Bounds::add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // Without this, an empty box would become a point at the matrix's origin and no longer count
    // as empty.
    if (empty()) return {};
    const Vec3 middle{matrix * Vec4{centre(), 1}};
    Vec3 reach{0};
    // Each axis adds its absolute reach. A box of size (2, 4, 0) turned 90 degrees about z gets
    // half sizes (0, 1, 0) + (2, 0, 0) = (2, 1, 0).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3{matrix[axis]}) * size()[axis] * 0.5f;
    return {middle - reach, middle + reach};
}

Bounds Mesh::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.add(vertex.position);
    return box;
}

void Mesh::addTriangle(Vertex a, Vertex b, Vertex c) {
    a.normal = b.normal = c.normal = normalOf(glm::cross(b.position - a.position, c.position - a.position));
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Mesh::addQuad(Vertex a, Vertex b, Vertex c, Vertex d) {
    // The cross product of the diagonals gives both halves one normal, even if the four corners
    // are not quite flat or a and b coincide.
    const Vec3 normal = normalOf(glm::cross(c.position - a.position, d.position - b.position));
    a.normal = b.normal = c.normal = d.normal = normal;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The other mesh must not be this one, as a vector cannot insert a range of its own elements.
void Mesh::append(const Mesh& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    const auto added = indices.insert(indices.end(), other.indices.begin(), other.indices.end());
    // Only the new indices move: with 10 vertices already here, an added index 2 becomes 12.
    std::for_each(added, indices.end(), [first](std::uint32_t& index) { index += first; });
}

void Mesh::append(const Mesh& other, const Mat4& matrix) {
    if (matrix == Mat4{1}) return append(other);
    Mesh moved = other;
    moved.transform(matrix);
    append(moved);
}

void Mesh::transform(const Mat4& matrix) {
    // Cofactors carry normals as the inverse transpose does, and survive a scale of zero.
    const glm::mat3 axes{matrix};
    // Under a mirror the cofactors leave normals pointing inwards and the winding reversed;
    // turnInsideOut mends both. Mirroring x keeps the normal (1, 0, 0) as it is, and the final
    // negation makes it (-1, 0, 0).
    const bool mirrors = glm::determinant(axes) < 0;
    const glm::mat3 cofactors{glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                              glm::cross(axes[0], axes[1])};
    for (Vertex& vertex : vertices) {
        vertex.position = Vec3{matrix * Vec4{vertex.position, 1}};
        vertex.normal = normalOf(cofactors * vertex.normal);
    }
    if (mirrors) turnInsideOut();
}

void Mesh::turnInsideOut() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    for (std::size_t first = 0; first < indices.size(); first += 3)
        std::swap(indices[first + 1], indices[first + 2]);
}

void Mesh::tint(Color color) {
    for (Vertex& vertex : vertices) vertex.color = vertex.color * color;
}

void Mesh::shade(float creaseDegrees) {
    // The floor of half a degree lets flat neighbours, and a face compared with itself, pass
    // despite rounding.
    const float creaseCosine = std::cos(glm::radians(std::max(creaseDegrees, 0.5f)));
    const std::vector<Corner> corners = cornersByPlace(*this);
    Mesh shaded;
    shaded.indices.resize(corners.size());
    for (auto first = corners.begin(); first != corners.end();) {
        const auto last =
            std::find_if(first, corners.end(), [&](auto& next) { return next.place != first->place; });
        const std::span<const Corner> meeting{first, last};
        // The search for a twin starts here, so vertices are joined only within one place. A cube
        // shaded at 30 degrees keeps three vertices at each corner, 24 in all; at 100 degrees it
        // can come down to 8 if the rest of their data agrees.
        const std::size_t firstHere = shaded.vertices.size();
        for (const Corner& corner : meeting) {
            Vertex vertex = *corner.vertex;
            vertex.normal = normalAt(corner, meeting, creaseCosine);
            std::size_t index = firstHere;
            while (index < shaded.vertices.size() && !looksAlike(shaded.vertices[index], vertex)) ++index;
            if (index == shaded.vertices.size()) shaded.vertices.push_back(vertex);
            // Corners are visited by place, but the slot puts each index back in its face's order
            // and keeps the winding.
            shaded.indices[corner.slot] = static_cast<std::uint32_t>(index);
        }
        first = last;
    }
    *this = std::move(shaded);
}

}  // namespace ridgerun

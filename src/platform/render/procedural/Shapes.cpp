/*
 * Builds meshes from a few shared pieces. Lathed, extruded and swept shapes and height fields are
 * all a `sheet`, a grid of vertices bent into place by a callback; cylinder, sphere and torus are
 * profiles for `lathe`, and `plane` and `quad` come from `heightField`. Boxes and rocks are put
 * together from single faces that `addOutward` turns the right way. Outlines pass through `tidied`
 * first, since the insets and caps rely on their direction and on neighbouring points being
 * distinct.
 */
#include "platform/render/procedural/Shapes.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <numeric>

#include "platform/render/procedural/Noise.h"

namespace ridgerun::shapes {
namespace {

/// Faces of a curved shape that meet at more than this keep their edge.
constexpr float curveCreaseDegrees = 65;
/// How far a mitre may reach out at a sharp corner, as a multiple of its width on a straight.
constexpr float longestMitre = 2;

float fraction(std::size_t index, std::size_t count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

Vec2 onCircle(float turns) {
    const float angle = turns * glm::two_pi<float>();
    return {std::cos(angle), std::sin(angle)};
}

// Normalising a vector of almost no length would give values that are not numbers, and these would
// spread through a whole path.
Vec3 unitOr(Vec3 vector, Vec3 fallback) {
    return glm::length(vector) > 1e-6f ? glm::normalize(vector) : fallback;
}

/// A sheet of `columns` by `rows` cells. It faces the viewer when columns run right and rows run up.
Mesh sheet(std::size_t columns, std::size_t rows, const std::function<Vertex(std::size_t, std::size_t)>& at) {
    Mesh mesh;
    for (std::size_t row = 0; row <= rows; ++row) {
        for (std::size_t column = 0; column <= columns; ++column) mesh.vertices.push_back(at(column, row));
    }
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            // A row holds one vertex more than it has cells. With 4 columns, cell 2 of row 1 has
            // low = 7 and high = 12, and gives the triangles 7, 12, 13 and 7, 13, 8.
            const auto low = static_cast<std::uint32_t>(row * (columns + 1) + column);
            const auto high = static_cast<std::uint32_t>(low + columns + 1);
            mesh.indices.insert(mesh.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
    return mesh;
}

Mesh shaded(Mesh mesh, float creaseDegrees) {
    mesh.shade(creaseDegrees);
    return mesh;
}

/// Without repeated points, and running counter-clockwise.
std::vector<Vec2> tidied(std::span<const Vec2> outline) {
    std::vector<Vec2> points{outline.begin(), outline.end()};
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // `unique` compares neighbours only, so an outline that repeats its first point at the end
    // needs this as well.
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) area += cross(points[i], points[(i + 1) % points.size()]);
    // The first point stays in place, so A, B, C, D becomes A, D, C, B and the seam of a wrapped
    // sheet does not move. An empty outline has area 0 and does not get here.
    if (area < 0) std::reverse(points.begin() + 1, points.end());
    return points;
}

using Triangle = std::array<std::size_t, 3>;

// The corner must not bend inwards, and no other point may lie in its triangle, the border
// included. Points at the same place as a corner are passed over, which covers the three corners
// themselves and outlines that touch.
bool isEar(const Triangle& ear, std::span<const Vec2> outline, std::span<const std::size_t> remaining) {
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    if (cross(b - a, c - b) < 0) return false;
    return std::none_of(remaining.begin(), remaining.end(), [&](std::size_t index) {
        const Vec2 p = outline[index];
        if (p == a || p == b || p == c) return false;
        return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
    });
}

/// Cuts a counter-clockwise outline into counter-clockwise triangles by clipping ears.
std::vector<Triangle> triangulate(std::span<const Vec2> outline) {
    std::vector<std::size_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<Triangle> triangles;
    // Each round takes away one corner, so the loop ends, and n corners give n - 2 triangles. The
    // triangles hold positions in `outline`, which lets `addCaps` use them on any row of the
    // sheet.
    while (remaining.size() >= 3) {
        const std::size_t count = remaining.size();
        const auto earAt = [&](std::size_t i) {
            return Triangle{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
        };
        // An outline that crosses itself may have no ear; then its last corner goes.
        std::size_t tip = 0;
        while (tip + 1 < count && !isEar(earAt(tip), outline, remaining)) ++tip;
        // The triangle is read before the erase, because `earAt` finds its neighbours through
        // `remaining`.
        triangles.push_back(earAt(tip));
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(tip));
    }
    return triangles;
}

/// Closes both ends of a sheet that was wrapped round `outline`.
void addCaps(Mesh& mesh, std::span<const Vec2> outline) {
    // Counts back over one row, which is a vertex longer than the outline because of the seam: 4
    // corners and 3 rows of vertices make 15, so the last row starts at 10. This has to be worked
    // out before the caps are added.
    const std::size_t lastRow = mesh.vertices.size() - outline.size() - 1;
    for (const auto& [a, b, c] : triangulate(outline)) {
        mesh.addTriangle(mesh.vertices[a], mesh.vertices[b], mesh.vertices[c]);
        // The last two corners are swapped so that this end faces the opposite way from the first.
        mesh.addTriangle(mesh.vertices[lastRow + a], mesh.vertices[lastRow + c], mesh.vertices[lastRow + b]);
    }
}

/// The corner of a counter-clockwise outline after both of its edges have moved inwards by `distance`.
Vec2 insetCorner(std::span<const Vec2> outline, std::size_t index, float distance) {
    const std::size_t count = outline.size();
    const Vec2 here = outline[index % count];
    const Vec2 in = glm::normalize(here - outline[(index + count - 1) % count]);
    const Vec2 out = glm::normalize(outline[(index + 1) % count] - here);
    // `along` has length 1 on a straight and grows as the corner sharpens, so the walls move by
    // the full distance. For a right angle, in = (1, 0) and out = (0, 1) give (1, 1), and an inset
    // of 0.1 moves the corner by (-0.1, 0.1). The lower limit of 0.5 on the divisor holds the
    // length to 2.
    const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), 2 / (longestMitre * longestMitre));
    return here + Vec2{-along.y, along.x} * distance;
}

/// Adds a flat face of a convex solid round the origin, whichever way its corners run.
void addOutward(Mesh& mesh, std::vector<Vec3> corners, Vec3 size) {
    Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // With the origin inside the solid, an outward normal points the same way as any corner of its
    // face. The normal is flipped together with the corners because `seenAlong` goes by its sign.
    if (glm::dot(normal, corners[0]) < 0) {
        std::reverse(corners.begin(), corners.end());
        normal = -normal;
    }
    const auto vertex = [&](std::size_t index) {
        const Vec2 seen = seenAlong(normal, corners[index] / glm::max(size, 1e-6f));
        return Vertex{.position = corners[index], .uv = seen + 0.5f};
    };
    if (corners.size() == 3) return mesh.addTriangle(vertex(0), vertex(1), vertex(2));
    mesh.addQuad(vertex(0), vertex(1), vertex(2), vertex(3));
}

/// The twenty faces of a regular solid of radius 1.
Mesh icosahedron() {
    // Ten points in a zigzag, even ones above and odd ones below, 36 degrees apart. The remainder
    // closes the ring, so `belt(11)` is `belt(1)`. Neighbouring triples make ten faces, and points
    // two apart join a pole for the other ten.
    const auto belt = [](int index) {
        const Vec2 round = onCircle(static_cast<float>(index % 10) / 10);
        return glm::normalize(Vec3{round.x, index % 2 ? -0.5f : 0.5f, round.y});
    };
    Mesh mesh;
    for (int i = 0; i < 10; ++i) {
        addOutward(mesh, {belt(i), belt(i + 1), belt(i + 2)}, Vec3{2});
        addOutward(mesh, {belt(i), belt(i + 2), Vec3{0, i % 2 ? -1 : 1, 0}}, Vec3{2});
    }
    return mesh;
}

/// Four faces for each one, pushed out to the unit sphere.
Mesh subdivided(const Mesh& ball) {
    // Two faces that share an edge work out its midpoint separately. The sum is the same in either
    // order, so both get exactly the same position and no crack opens.
    const auto between = [](const Vertex& a, const Vertex& b) {
        return Vertex{.position = glm::normalize(a.position + b.position), .uv = (a.uv + b.uv) * 0.5f};
    };
    Mesh finer;
    for (std::size_t first = 0; first < ball.indices.size(); first += 3) {
        const auto at = [&](std::size_t i) { return ball.vertices[ball.indices[first + i % 3]]; };
        // Three triangles at the corners and one in the middle, wound like the face they replace.
        for (std::size_t i = 0; i < 3; ++i)
            finer.addTriangle(at(i), between(at(i), at(i + 1)), between(at(i + 2), at(i)));
        finer.addTriangle(between(at(0), at(1)), between(at(1), at(2)), between(at(2), at(0)));
    }
    return finer;
}

// A cubic that starts at `from` when t is 0 and ends at `to` when t is 1. The slope at either end
// is half the difference between the points on both sides of it, so neighbouring pieces join
// without a kink.
template <class T>
T spline(T before, T from, T to, T after, float t) {
    const T leaving = (to - before) * 0.5f;
    const T arriving = (after - from) * 0.5f;
    const T span = to - from;
    return from + t * (leaving + t * (3.0f * span - 2.0f * leaving - arriving +
                                      t * (leaving + arriving - 2.0f * span)));
}

/// Where a section's x and y point at a station.
struct Frame {
    Vec3 across;
    Vec3 up;
};

/// Frames that do not twist along the path, widened at bends so that the walls stay parallel.
std::vector<Frame> framesAlong(std::span<const Station> stations) {
    const auto stretch = [&](std::size_t from, Vec3 fallback) {
        if (from + 1 >= stations.size()) return fallback;
        return unitOr(stations[from + 1].position - stations[from].position, fallback);
    };
    // If the first two stations coincide, the next stretch sets the direction, and failing that
    // the x axis.
    Vec3 arriving = stretch(0, stretch(1, {1, 0, 0}));
    Vec3 across{0, 0, 1};
    std::vector<Frame> frames;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const Vec3 leaving = stretch(i, arriving);
        const Vec3 heading = unitOr(arriving + leaving, leaving);
        // Takes the last direction and removes only what points along the new heading, which is
        // what keeps the section from twisting. If nothing is left, a fresh direction is chosen at
        // right angles to the heading.
        across = unitOr(across - heading * glm::dot(across, heading),
                        unitOr(glm::cross(heading, {0, 1, 0}), {1, 0, 0}));
        const Vec3 bend = unitOr(leaving - arriving, Vec3{0});
        // At a right-angled bend the heading lies 45 degrees from each stretch, so the section
        // grows by 1.414 - 1 = 0.414 towards the bend. On a straight `bend` is zero and nothing is
        // added.
        const float widening = 1 / std::max(glm::dot(heading, leaving), 1 / longestMitre) - 1;
        const auto mitred = [&](Vec3 axis) { return axis + bend * glm::dot(axis, bend) * widening; };
        frames.push_back({mitred(across), mitred(glm::cross(across, heading))});
        arriving = leaving;
    }
    return frames;
}

}  // namespace

// Drops the axis the normal follows most, and orients the other two so that the second value grows
// downwards on the sides, as picture coordinates do. When y ties with another axis, the face
// counts as a side.
Vec2 seenAlong(Vec3 normal, Vec3 point) {
    const Vec3 size = glm::abs(normal);
    if (size.y > size.x && size.y > size.z) return {point.x, normal.y > 0 ? -point.z : point.z};
    if (size.x > size.z) return {normal.x > 0 ? point.z : -point.z, -point.y};
    return {normal.z > 0 ? -point.x : point.x, -point.y};
}

Mesh box(Vec3 size, float bevel) {
    // At most 0.49 of the shortest side, so that faces keep some width: a box 0.2 thin takes a
    // bevel of 0.098 at most. The inner `max` keeps the upper limit from falling below the lower
    // one.
    bevel = std::clamp(bevel, 0.0f, 0.49f * std::max(0.0f, std::min({size.x, size.y, size.z})));
    // The corner, towards `signs`, of the face that looks along `axis`.
    const auto corner = [&](Vec3 signs, int axis) {
        // With a bevel, every corner of the box splits into three points, one on each face that
        // meets there. For a size of 2 and a bevel of 0.1, the one for axis 0 is (1, 0.9, 0.9).
        Vec3 reach = size * 0.5f - bevel;
        reach[axis] += bevel;
        return reach * signs;
    };
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        const auto at = [&](float own, float second, float third, int face) {
            Vec3 signs{third};
            signs[axis] = own;
            signs[next] = second;
            return corner(signs, face);
        };
        for (const float s : {-1.0f, 1.0f}) {
            addOutward(mesh, {at(s, -1, -1, axis), at(s, -1, 1, axis), at(s, 1, 1, axis), at(s, 1, -1, axis)},
                       size);
            if (bevel == 0) continue;
            for (const float t : {-1.0f, 1.0f}) {
                // Joins this face to the one along `next`. Pairing an axis only with its successor
                // covers the 12 edges once each.
                addOutward(mesh,
                           {at(s, t, -1, axis), at(s, t, 1, axis), at(s, t, 1, next), at(s, t, -1, next)},
                           size);
            }
        }
    }
    for (int index = 0; bevel > 0 && index < 8; ++index) {
        const Vec3 signs{index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1};
        addOutward(mesh, {corner(signs, 0), corner(signs, 1), corner(signs, 2)}, size);
    }
    return mesh;
}

Mesh lathe(std::span<const Vec2> profile, int sides) {
    // The profile is a list of (radius, height) points and should run upwards on its outer side,
    // which makes the surface face outwards.
    if (profile.size() < 2 || sides < 3) return {};
    const auto [lowest, highest] =
        std::minmax_element(profile.begin(), profile.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    const float top = highest->y;
    const float height = std::max(top - lowest->y, 1e-6f);
    const auto columns = static_cast<std::size_t>(sides);
    const auto at = [&](std::size_t column, std::size_t row) {
        // The seam lies at the back, so the middle of a picture faces the viewer.
        const Vec2 round = onCircle(fraction(column % columns, columns) + 0.25f) * profile[row].x;
        // The position wraps to column 0 at the seam, so both edges match exactly, while the
        // picture coordinate runs on to 1.
        return Vertex{.position = {round.x, profile[row].y, round.y},
                      .uv = {fraction(column, columns), (top - profile[row].y) / height}};
    };
    return shaded(sheet(columns, profile.size() - 1, at), curveCreaseDegrees);
}

Mesh cylinder(float radius, float topRadius, float height, int sides) {
    const float half = height / 2;
    // Starting and ending on the axis closes both ends. With equal radii the rim turns by 90
    // degrees, more than `curveCreaseDegrees`, so it stays sharp.
    const Vec2 profile[] = {{0, -half}, {radius, -half}, {topRadius, half}, {0, half}};
    return lathe(profile, sides);
}

Mesh sphere(float radius, int sides, int rings) {
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        // Half a circle from the bottom to the top. With 4 rings, ring 0 is at (0, -1), ring 2 at
        // (1, 0) and ring 4 at (0, 1), before scaling by the radius.
        profile.push_back(onCircle(0.5f * static_cast<float>(ring) / static_cast<float>(rings) - 0.25f) *
                          radius);
    }
    return lathe(profile, sides);
}

Mesh torus(float radius, float thickness, int sides, int rings) {
    std::vector<Vec2> profile = roundSection(rings);
    for (Vec2& point : profile) point = Vec2{radius, 0} + point * thickness;
    // The first point is repeated to close the tube, since `lathe` does not join the ends of a
    // profile.
    if (!profile.empty()) profile.push_back(profile.front());
    Mesh mesh = lathe(profile, sides);
    // `lathe` turns about the y axis, so this stands the ring up to surround the z axis.
    mesh.transform(glm::mat4_cast(turnAbout(xAxis, 90)));
    return mesh;
}

Mesh extrude(std::span<const Vec2> outline, float depth, float bevel) {
    const std::vector<Vec2> points = tidied(outline);
    if (points.size() < 3) return {};
    Bounds extent;
    for (const Vec2 point : points) extent.add(Vec3{point, 0});

    bevel = std::min(bevel, depth / 2);
    // A bevel needs four rows of vertices. With a depth of 1 and a bevel of 0.1 they lie at z =
    // 0.5, 0.4, -0.4 and -0.5, and the two outer ones are inset by 0.1. Holding the bevel to half
    // the depth keeps them in that order.
    const std::size_t rows = bevel > 0 ? 3 : 1;
    Mesh mesh = sheet(points.size(), rows, [&](std::size_t column, std::size_t row) {
        const bool onFace = row == 0 || row == rows;
        const Vec2 point = insetCorner(points, column, onFace ? bevel : 0);
        const float z = (depth / 2 - (onFace ? 0 : bevel)) * (2 * row < rows ? 1.0f : -1.0f);
        const Vec2 uv =
            Vec2{point.x - extent.min.x, extent.max.y - point.y} / glm::max(Vec2{extent.size()}, 1e-6f);
        return Vertex{.position = {point, z}, .uv = uv};
    });
    addCaps(mesh, points);
    return shaded(std::move(mesh), 0);
}

Mesh plane(Vec2 size) {
    return heightField(size, {1, 1}, [](Vec2) { return 0.0f; });
}

Mesh quad(Vec2 size) {
    Mesh mesh = plane(size);
    for (Vertex& vertex : mesh.vertices) {
        // Stands the flat sheet up by using its z as height. Its normals were made for the flat
        // position, so they are set anew.
        vertex.position = {vertex.position.x, vertex.position.z, 0};
        vertex.normal = {0, 0, -1};
    }
    return mesh;
}

Mesh sweep(std::span<const Vec2> section, std::span<const Station> stations, bool capped) {
    const std::vector<Vec2> points = tidied(section);
    if (points.size() < 3 || stations.size() < 2) return {};
    const std::vector<Frame> frames = framesAlong(stations);
    const std::size_t rows = stations.size() - 1;
    Mesh mesh = sheet(points.size(), rows, [&](std::size_t column, std::size_t row) {
        const Vec2 point = points[column % points.size()] * stations[row].scale;
        return Vertex{
            .position = stations[row].position + frames[row].across * point.x + frames[row].up * point.y,
            .uv = {fraction(column, points.size()), fraction(row, rows)}};
    });
    // The caps must use the tidied points the sheet was wrapped round, because `section` may have
    // a different number of them.
    if (capped) addCaps(mesh, points);
    return shaded(std::move(mesh), curveCreaseDegrees);
}

std::vector<Vec2> roundSection(int sides, float squareness) {
    std::vector<Vec2> section;
    for (int side = 0; side < sides; ++side) {
        const Vec2 round = onCircle(static_cast<float>(side) / static_cast<float>(sides) - 0.25f);
        // Pushes the point out until its larger coordinate is 1, which puts it on a square. A
        // point at 45 degrees goes from 0.707 to 1 on both axes, so a squareness of 0.5 leaves it
        // at 0.854.
        const Vec2 square = round / std::max(std::abs(round.x), std::abs(round.y));
        section.push_back(glm::mix(round, square, squareness));
    }
    return section;
}

std::vector<Station> curveThrough(std::span<const Station> stations, int steps) {
    std::vector<Station> curve;
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        // The ends have no further neighbour and stand in for it themselves.
        const Station& before = stations[i > 0 ? i - 1 : 0];
        const Station& from = stations[i];
        const Station& to = stations[i + 1];
        const Station& after = stations[std::min(i + 2, stations.size() - 1)];
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The curve can swing past its stations: scales of 1, 0, 0, 1 give -0.125 halfway
            // between the zeros. The limit stops the section from turning inside out.
            curve.push_back({spline(before.position, from.position, to.position, after.position, t),
                             glm::max(spline(before.scale, from.scale, to.scale, after.scale, t), 0.0f)});
        }
    }
    // Every stretch leaves out its own end, so the last station is added here: 3 stations with 4
    // steps make 9.
    if (!stations.empty()) curve.push_back(stations.back());
    return curve;
}

Mesh rock(Vec3 size, int seed, float roughness, int detail) {
    constexpr float bumpsAcross = 1.7f;
    Mesh mesh = icosahedron();
    // Four times the faces at each step, so a detail of 2 makes 320 from 20.
    for (int step = 0; step < detail; ++step) mesh = subdivided(mesh);
    for (Vertex& vertex : mesh.vertices) {
        // Sampled on the unit sphere before scaling, so the bumps do not depend on the size, and
        // copies of a corner in neighbouring faces move together. A roughness of 0.1 varies the
        // radius between 0.8 and 1.2 times; from 0.5 upwards it could reach zero.
        const float swell = 2 * roughness * noise::layered(vertex.position * bumpsAcross, seed, 2);
        vertex.position *= size * 0.5f * (1 + swell);
    }
    return shaded(std::move(mesh), 0);
}

Mesh heightField(Vec2 size, glm::ivec2 cells, const std::function<float(Vec2)>& heightAt) {
    // At least one cell each way, so that the fractions below do not divide by zero.
    const auto columns = static_cast<std::size_t>(std::max(cells.x, 1));
    const auto rows = static_cast<std::size_t>(std::max(cells.y, 1));
    const auto at = [&](std::size_t column, std::size_t row) {
        const Vec2 along{fraction(column, columns), fraction(row, rows)};
        const Vec2 place = (along - 0.5f) * size;
        // The sheet is centred on the origin, and `heightAt` is given x and z in the mesh's own
        // units, not fractions. The top of a picture lies towards +z.
        return Vertex{.position = {place.x, heightAt(place), place.y}, .uv = {along.x, 1 - along.y}};
    };
    return shaded(sheet(columns, rows, at), 0);
}

}  // namespace ridgerun::shapes

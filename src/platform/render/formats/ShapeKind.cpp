/*
 * Turns an element of a model into a mesh. The builders read their attributes with fallbacks,
 * check the counts and list lengths that the geometry depends on, and pass the values to the
 * generators in `shapes`; `face` lays its own triangles. `ShapeKind::named` finds a builder in one
 * constant table, which pairs it with the attribute names of its shape. Nothing is kept between
 * calls, so a mesh follows from its element alone.
 */
#include "platform/render/formats/ShapeKind.h"

#include <algorithm>

#include "platform/render/procedural/Noise.h"
#include "platform/render/procedural/Shapes.h"
#include "platform/resources/Element.h"

namespace ridgerun {
namespace {

// The usual upper limit of `countOf`, and the most cells along either axis of a grid: a plane or
// terrain has at most 512 x 512 = 262,144 cells.
constexpr int mostDivisions = 512;
constexpr int mostRockDetail = 4;

// Both ends of the range are allowed. A count outside it is reported as a failure, whereas
// `cellsOf` quietly clamps.
int countOf(const Element& element, std::string_view key, int fallback, int least, int most = mostDivisions) {
    const int count = element.get(key, fallback);
    if (count < least || count > most) element.fail("{} must be from {} to {}", key, least, most);
    return count;
}

// `least` is the fewest points that make a shape: 2 for a path or a profile, 3 for an outline, a
// section or a face.
template <class T>
std::vector<T> listOf(const Element& element, std::string_view key, std::size_t least) {
    auto list = element.get<std::vector<T>>(key);
    if (list.size() < least) element.fail("{} needs at least {} points", key, least);
    return list;
}

int sidesOf(const Element& element, int fallback) { return countOf(element, "sides", fallback, 3); }

Mesh box(const Element& element) {
    return shapes::box(element.get("size", Vec3{1}), element.get("bevel", 0.0f));
}

// `topShare` matters only while `topRadius` is absent: with radius 0.5 a cylinder's top is 0.5 and
// a cone's is 0. Given the same `topRadius`, the two shapes are alike.
Mesh tapered(const Element& element, float topShare) {
    const float radius = element.get("radius", 0.5f);
    const float topRadius = element.get("topRadius", radius * topShare);
    if (!element.has("from") && !element.has("to")) {
        return shapes::cylinder(radius, topRadius, element.get("height", 1.0f), sidesOf(element, 10));
    }
    // Either end alone leads here too, and then both are read, without a fallback. `height` plays
    // no part, as the two ends fix the length.
    const shapes::Station ends[] = {{element.get<Vec3>("from"), Vec2{radius}},
                                    {element.get<Vec3>("to"), Vec2{topRadius}}};
    return shapes::sweep(shapes::roundSection(sidesOf(element, 10)), ends, element.get("caps", true));
}

Mesh cylinder(const Element& element) { return tapered(element, 1); }
Mesh cone(const Element& element) { return tapered(element, 0); }

Mesh sphere(const Element& element) {
    return shapes::sphere(element.get("radius", 0.5f), sidesOf(element, 10), countOf(element, "rings", 6, 2));
}

Mesh torus(const Element& element) {
    return shapes::torus(element.get("radius", 0.5f), element.get("thickness", 0.1f), sidesOf(element, 16),
                         countOf(element, "rings", 6, 3));
}

/// One radius for each of `count` points. Between commas, each may be a pair, for an oval section.
std::vector<Vec2> radiiOf(const Element& element, std::size_t count) {
    // Serves when there is no `radii`: the one radius is repeated for all points, so the count
    // below agrees.
    std::vector<Vec2> radii(count, element.get("radius", Vec2{element.has("section") ? 1 : 0.1f}));
    if (element.has("radii")) {
        const std::string text = element.get("radii");
        radii.clear();
        // "0.2 0.3 0.1" is three round radii, while "0.2, 0.3 0.1, 0.2" is three with an oval in
        // the middle. A comma anywhere switches the whole list to the second reading.
        const auto items = strings::contains(text, ",") ? strings::items(text) : strings::words(text);
        element.place.blame("radii", [&] {
            for (const std::string_view item : items) radii.push_back(parsed<Vec2>(item));
        });
    }
    // `tube` looks up a radius by the index of its path point, so a shorter list would be read
    // past its end.
    if (radii.size() != count)
        element.fail("the path has {} points but there are {} radii", count, radii.size());
    return radii;
}

// Pairs path points with radii before the curve is drawn through them, so that the curve works on
// both together. A `section` of its own replaces the round one, and `sides` and `square` are then
// not read.
Mesh tube(const Element& element) {
    const auto path = listOf<Vec3>(element, "path", 2);
    const std::vector<Vec2> radii = radiiOf(element, path.size());
    std::vector<shapes::Station> stations;
    for (std::size_t i = 0; i < path.size(); ++i) stations.push_back({path[i], radii[i]});
    const std::vector<Vec2> section =
        element.has("section") ? listOf<Vec2>(element, "section", 3)
                               : shapes::roundSection(sidesOf(element, 6), element.get("square", 0.0f));
    return shapes::sweep(section, shapes::curveThrough(stations, countOf(element, "round", 1, 1)),
                         element.get("caps", true));
}

Mesh lathe(const Element& element) {
    return shapes::lathe(listOf<Vec2>(element, "profile", 2), sidesOf(element, 10));
}

Mesh extrude(const Element& element) {
    return shapes::extrude(listOf<Vec2>(element, "outline", 3), element.get("depth", 1.0f),
                           element.get("bevel", 0.0f));
}

glm::ivec2 cellsOf(const Element& element, float fallback) {
    // Clamped as a fraction and then cut to a whole number: 0 becomes 1, 7.9 becomes 7 and 9999
    // becomes 512.
    return glm::ivec2{glm::clamp(element.get("cells", Vec2{fallback}), 1.0f, float{mostDivisions})};
}

Mesh plane(const Element& element) {
    return shapes::heightField(element.get("size", Vec2{1}), cellsOf(element, 1), [](Vec2) { return 0.0f; });
}

Mesh quad(const Element& element) { return shapes::quad(element.get("size", Vec2{1})); }

// A fan around the first corner, which fills a convex outline. Five corners give the triangles 0 1
// 2, 0 2 3 and 0 3 4; their order decides which way the face winds.
Mesh face(const Element& element) {
    const auto corners = listOf<Vec3>(element, "corners", 3);
    Mesh mesh;
    for (std::size_t i = 2; i < corners.size(); ++i) {
        mesh.addTriangle({.position = corners[0]}, {.position = corners[i - 1]}, {.position = corners[i]});
    }
    return mesh;
}

Mesh rock(const Element& element) {
    return shapes::rock(element.get("size", Vec3{1}), element.get("seed", 1), element.get("roughness", 0.25f),
                        countOf(element, "detail", 1, 0, mostRockDetail));
}

/// Hills between y = 0 and `height`. With `rim`, they sink to 0 over that distance from the edge.
Mesh terrain(const Element& element) {
    constexpr int octaves = 3;
    const Vec2 size = element.get("size", Vec2{10});
    const float height = element.get("height", 1.0f);
    // The place is divided by this, so zero and negative values are raised to a small positive
    // one.
    const float wavelength = std::max(element.get("wavelength", 5.0f), 1e-3f);
    const float rim = element.get("rim", 0.0f);
    const int seed = element.get("seed", 1);
    return shapes::heightField(size, cellsOf(element, 8), [&](Vec2 place) {
        // Takes `place` as measured from the middle. On a 10 x 10 terrain, (4, 0) is 1 from the
        // nearest edge; with a rim of 2 that is halfway, and the ground rises to half its height.
        const Vec2 toEdge = size / 2.0f - glm::abs(place);
        // Without a rim the step is skipped, since smoothstep is undefined when its two edges are
        // equal.
        const float rise = rim > 0 ? glm::smoothstep(0.0f, rim, std::min(toEdge.x, toEdge.y)) : 1;
        // Noise of 0 gives half the height. Below -0.5 or above 0.5 the clamp cuts valleys and
        // peaks flat, which keeps the ground between 0 and `height`.
        return height * rise * clamp01(0.5f + noise::layered(Vec3{place / wavelength, 0}, seed, octaves));
    });
}

// A new shape needs a row here and a builder that captures nothing, as `make` is a plain function
// pointer.
constexpr ShapeKind kinds[] = {
    {"box", "size bevel", box},
    {"cylinder", "radius topRadius height from to sides caps", cylinder},
    {"cone", "radius topRadius height from to sides caps", cone},
    {"sphere", "radius sides rings", sphere},
    {"torus", "radius thickness sides rings", torus},
    {"tube", "path radius radii sides square section round caps", tube},
    {"lathe", "profile sides", lathe},
    {"extrude", "outline depth bevel", extrude},
    {"plane", "size cells", plane},
    {"quad", "size", quad},
    {"face", "corners", face},
    {"rock", "size roughness detail", rock},
    {"terrain", "size cells height wavelength rim", terrain},
};

}  // namespace

// Names must match exactly, case included. The pointer leads into the constant table, so it stays
// valid and nobody has to free it.
const ShapeKind* ShapeKind::named(std::string_view name) {
    const auto* found =
        std::find_if(std::begin(kinds), std::end(kinds), [&](auto& kind) { return kind.name == name; });
    return found == std::end(kinds) ? nullptr : found;
}

}  // namespace ridgerun

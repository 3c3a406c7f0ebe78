/*
 * Builds the geometry of a stretch of track from an XML recipe. TrackStyle loads the recipe once,
 * and `dress` walks its parts in order, handing each to the function that partKinds lists under
 * its name. Those functions share one Site, which carries the target model, the line to follow,
 * the kind of supports and the floor height. Lengths are cut into equal parts, so sizes such as
 * `tile` or `every` are approximate.
 */
#include "gameplay/track/TrackStyle.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Model.h"
#include "platform/render/procedural/Noise.h"
#include "platform/render/procedural/Shapes.h"
#include "platform/resources/Markup.h"

namespace ridgerun {
namespace {

/// Track that is steeper than this, in degrees, gets nothing under it.
constexpr float steepestSupported = 65;

/// What every part of a recipe works on.
struct Site {
    Model& model;
    const TrackLine& line;
    Supports supports;
    float floor;

    Mesh& meshOf(const Element& part) const { return model.meshOf(part.get("material", Material::plain())); }
};

/// The colours of a part: they take turns, and each face is a little lighter or darker than the next.
class Paint {
public:
    explicit Paint(const Element& part)
        : colors(part.get<std::vector<Color>>("colors")), vary(part.get("vary", 0.0f)) {
        if (colors.empty()) part.fail("it needs a colour");
    }

    Color of(int turn, int face) const {
        // The check in the constructor keeps this modulo from dividing by zero. With three
        // colours, turn 4 takes index 1. The variation scales the colour but leaves alpha alone.
        const Color color = colors[static_cast<std::size_t>(turn) % colors.size()];
        return Color::of({color.rgb() * (1 + vary * noise::pick(face, turn)), color.a});
    }

private:
    std::vector<Color> colors;
    float vary;
};

/// Corners run clockwise as seen from outside. Leaves out a triangle that has no area.
void addFace(Mesh& mesh, Color color, Vec3 a, Vec3 b, Vec3 c) {
    // The cross product is twice the triangle's area. Cliff corners clamped to the rim collapse to
    // nothing and are dropped here.
    if (glm::length(glm::cross(b - a, c - a)) < 1e-5f) return;
    mesh.addTriangle({.position = a, .color = color}, {.position = b, .color = color},
                     {.position = c, .color = color});
}

void addFace(Mesh& mesh, Color color, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    mesh.addQuad({.position = a, .color = color}, {.position = b, .color = color},
                 {.position = c, .color = color}, {.position = d, .color = color});
}

/// How many equal parts of about that size make up the length.
int partsOf(float length, float size) { return std::max(1, static_cast<int>(std::round(length / size))); }

bool isLevelEnough(const TrackPoint& point) {
    return std::abs(turnBetween(0, point.heading)) < steepestSupported;
}

/// The two ends of a part of the line and enough points between them to follow its bends.
std::vector<TrackPoint> pointsBetween(const TrackLine& line, float from, float to) {
    // Points nearer than this to the last one kept, or to the end, are skipped to avoid slivers.
    // From 0 to 2, with points at 0.3, 0.6, 1, 1.5 and 1.7, the result is 0, 0.6, 1.5 and 2.
    constexpr float closest = 0.45f;
    std::vector<TrackPoint> points{line.at(from)};
    for (const TrackPoint& point : line.points()) {
        // Stopping here relies on the line's points being sorted by distance.
        if (point.distance > to - closest) break;
        if (point.distance > points.back().distance + closest) points.push_back(point);
    }
    points.push_back(line.at(to));
    return points;
}

// Joins neighbouring points of the section with quads from one track point to the next. The
// section is not closed by itself: for a full tube its last point has to repeat the first.
// `widening` scales only across the track, and `slant` pushes a corner forward in proportion to
// its y, so corners at y 0 stay put.
void sweep(Mesh& mesh, Color color, const std::vector<Vec2>& section, const std::vector<TrackPoint>& points,
           float widening, float slant) {
    const auto corner = [&](std::size_t along, std::size_t round) {
        const TrackPoint& point = points[along];
        const Vec2 at = section[round];
        return point.beside(at.x * widening, at.y) + Vec3{point.forward() * slant * at.y, 0};
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        for (std::size_t k = 0; k + 1 < section.size(); ++k) {
            addFace(mesh, color, corner(i, k), corner(i, k + 1), corner(i + 1, k + 1), corner(i + 1, k));
        }
    }
}

// Closes both ends of the line with a fan of triangles from the section's first corner, which
// suits a convex outline. The far end runs the other way round, because its outside faces the
// opposite direction.
void cap(Mesh& mesh, Color color, const std::vector<Vec2>& section, const TrackLine& line) {
    const auto corner = [&](const TrackPoint& end, std::size_t k) {
        return end.beside(section[k].x, section[k].y);
    };
    const TrackPoint& first = line.points().front();
    for (std::size_t k = 1; k + 1 < section.size(); ++k) {
        addFace(mesh, color, corner(first, 0), corner(first, k + 1), corner(first, k));
        addFace(mesh, color, corner(line.end(), 0), corner(line.end(), k), corner(line.end(), k + 1));
    }
}

/// A section carried along the line in tiles: planks, plates, beams, painted edges.
void addStrip(const Element& part, const Site& site) {
    part.allowOnly("section colors vary material tile gap ragged slant");
    const auto section = part.get<std::vector<Vec2>>("section");
    const Paint paint{part};
    // A stretch of 10 with tiles of 4 gives 2.5, rounded to 3 tiles of about 3.33, so the tiles
    // fill the stretch exactly.
    const int tiles = partsOf(site.line.length(), part.get("tile", 4.0f));
    const float tileLength = site.line.length() / static_cast<float>(tiles);
    // Half the gap comes off each end of a tile, which leaves the whole gap between two
    // neighbours.
    const float margin = part.get("gap", 0.0f) / 2;
    const float ragged = part.get("ragged", 0.0f);
    const float slant = part.get("slant", 0.0f);

    Mesh& mesh = site.meshOf(part);
    for (int i = 0; i < tiles; ++i) {
        const float from = tileLength * static_cast<float>(i);
        const auto points = pointsBetween(site.line, from + margin, from + tileLength - margin);
        sweep(mesh, paint.of(i, i), section, points, 1 + ragged * noise::pick(i, 1), slant);
    }
    cap(mesh, paint.of(0, 0), section, site.line);
}

/// A model that repeats along the line and turns with it: truss bays, flanges.
void addFittings(const Element& part, const Site& site) {
    part.allowOnly("model every");
    const auto fitting = part.get<std::shared_ptr<Model>>("model");
    const float every = part.get<float>("every");
    const int count = partsOf(site.line.length(), every);
    const float spacing = site.line.length() / static_cast<float>(count);
    // The model is taken to be `every` long on its x axis and is scaled to close the row. A length
    // of 7 with `every` 2 gives 4 copies 1.75 apart, each scaled by 0.875.
    const Mat4 stretch = compose({}, noRotation, {spacing / every, 1, 1});
    for (int i = 0; i < count; ++i) {
        site.model.append(*fitting, site.line.at(spacing * (static_cast<float>(i) + 0.5f)).frame() * stretch);
    }
}

void addBeam(Mesh& mesh, Color color, Vec3 from, Vec3 to, float radius) {
    const shapes::Station ends[] = {{from, Vec2{radius}}, {to, Vec2{radius}}};
    Mesh beam = shapes::sweep(shapes::roundSection(3), ends, false);
    beam.tint(color);
    mesh.append(beam);
}

/// Diagonals between two neighbouring posts, storey by storey, leaning left and right in turn.
void addBraces(const Element& part, const Site& site, Vec2 left, Vec2 right, int bay) {
    part.allowOnly("colors vary material z splay radius storey");
    const Paint paint{part};
    const float storey = part.get<float>("storey");
    const auto onPost = [&](Vec2 top, float y, float side) {
        // `splay` moves the post outwards as it goes down: with z 1 and splay 0.1, a point 5 below
        // the top lies 1.5 from the centre line.
        return Vec3{top.x, y, side * (part.get<float>("z") + part.get("splay", 0.0f) * (top.y - y))};
    };
    int level = 0;
    // With floor 0, storey 3 and tops at 8 and 9, storeys start at 7.6, 4.6 and 1.6, and the last
    // one ends below the floor. `storey` has to be above zero, or the loop would not end.
    for (float y = std::min(left.y, right.y) - 0.4f; y - storey / 2 > site.floor; y -= storey, ++level) {
        for (const float side : {-1.0f, 1.0f}) {
            // The two sides lean opposite ways, and both flip with each storey and each bay. In
            // bay 1 at level 0, the side at -1 rises towards the right post and the side at 1
            // falls.
            const bool falls = ((bay + level) % 2 == 0) == (side < 0);
            addBeam(site.meshOf(part), paint.of(level, bay), onPost(left, falls ? y : y - storey, side),
                    onPost(right, falls ? y - storey : y, side), part.get<float>("radius"));
        }
    }
}

/// Upright models from under the deck down to the floor. Each is told its `height`.
void addPosts(const Element& part, const Site& site) {
    part.allowOnly("under behind every below");
    if (site.supports == Supports::none) return;
    const std::string model = part.get(toText(site.supports));
    // The outer posts stand in from the ends by 0.8, or by a quarter of a short stretch. A length
    // of 10 leaves a span of 8.4; with `every` 4 that makes 2 bays and posts at 0.8, 5 and 9.2.
    const float inset = std::min(0.8f, site.line.length() / 4);
    const float span = site.line.length() - 2 * inset;
    const int bays = partsOf(span, part.get<float>("every"));
    const Element* braces = site.supports == Supports::under ? part.child("braces") : nullptr;

    Vec2 previous{};
    bool hasNeighbour = false;
    for (int i = 0; i <= bays; ++i) {
        const TrackPoint point =
            site.line.at(inset + span * static_cast<float>(i) / static_cast<float>(bays));
        const Vec2 top = point.position - point.up() * part.get<float>("below");
        if (!isLevelEnough(point) || top.y < site.floor) {
            // Forgetting the neighbour keeps braces from bridging the place where a post was left
            // out.
            hasNeighbour = false;
            continue;
        }
        // Whole heights, so that few different models are made; the rest is under water.
        const auto post = Model::load(fmt::format("{}; height={}", model, std::ceil(top.y - site.floor)));
        if (!post) part.fail("there is no model \"{}\"", model);
        site.model.append(*post, TrackPoint{top}.frame());
        if (braces && hasNeighbour) addBraces(*braces, site, previous, top, i);
        previous = top;
        hasNeighbour = true;
    }
}

/// The tops of a cliff's columns, round the stretch: along the near side, and back along the far one.
std::vector<Vec3> rimOf(const TrackLine& line, float halfWidth, float below, float cell) {
    const int cells = partsOf(line.length(), cell);
    const auto top = [&](int i, float z) {
        const Vec2 surface =
            line.at(line.length() * static_cast<float>(i) / static_cast<float>(cells)).position;
        return Vec3{surface.x, surface.y - below, z};
    };
    // The first point is repeated at the end, so that walls made from consecutive pairs close the
    // loop. The points at z 0 split each end wall in two.
    std::vector<Vec3> rim;
    for (int i = 0; i <= cells; ++i) rim.push_back(top(i, -halfWidth));
    rim.push_back(top(cells, 0));
    for (int i = cells; i >= 0; --i) rim.push_back(top(i, halfWidth));
    rim.push_back(top(0, 0));
    rim.push_back(rim.front());
    return rim;
}

/// Walls in level strata, all round the stretch and down to the floor. They spread sideways only, so that
/// their ends stand where the solid does.
void addCliff(const Element& part, const Site& site) {
    part.allowOnly("colors vary material z below cell stratum flare rough");
    if (!isLevelEnough(site.line.end()) && !isLevelEnough(site.line.points().front())) return;
    const Paint paint{part};
    const float halfWidth = part.get<float>("z");
    const float stratum = part.get<float>("stratum");
    const float flare = part.get("flare", 0.0f);
    const float rough = part.get("rough", 0.0f);

    // Depends only on the rim point and the level, so neighbouring walls compute the same corner
    // and no crack opens between them. Levels above the rim are clamped to it: with floor 0,
    // stratum 2, no roughness and a top at 5, levels 0 to 3 lie at 0, 2, 4 and 5.
    const auto corner = [&](Vec3 top, int level) {
        const Vec3 probe{top.x * 0.31f, static_cast<float>(level) * 1.7f, top.z};
        const float y =
            site.floor + stratum * (static_cast<float>(level) + 0.4f * rough * noise::smooth(probe, 3));
        const float drop = std::max(0.0f, top.y - y);
        const float ledge = 1 + 0.5f * noise::pick(level, 7) + noise::smooth(probe * 1.9f, 5);
        // Dividing by halfWidth turns the spread into a plain distance: at half width 3 without
        // roughness, flare 0.2 and drop 5 move z from 3 to 4. clamp01 fades the roughness out
        // towards the rim, so the top edge stays where rimOf put it.
        return Vec3{top.x, top.y - drop,
                    top.z * (1 + (flare * drop + rough * ledge * clamp01(drop)) / halfWidth)};
    };

    Mesh& mesh = site.meshOf(part);
    const auto rim = rimOf(site.line, halfWidth, part.get<float>("below"), part.get<float>("cell"));
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        const Vec3 left = rim[i];
        const Vec3 right = rim[i + 1];
        // Rounding down and adding 2 leaves room above the higher side: a wall 5 high with stratum
        // 2 gets 4 levels, and the surplus collapses onto the rim.
        const int strata = static_cast<int>((std::max(left.y, right.y) - site.floor) / stratum) + 2;
        for (int level = 0; level < strata; ++level) {
            const int face = static_cast<int>(i) * 2;
            const Vec3 foot = corner(left, level);
            const Vec3 across = corner(right, level + 1);
            addFace(mesh, paint.of(level, face), foot, corner(left, level + 1), across);
            // On rough walls the two halves of a quad are shaded separately; on smooth ones they
            // share a shade, so the diagonal does not show.
            addFace(mesh, paint.of(level, rough > 0 ? face + 1 : face), foot, across, corner(right, level));
        }
    }
}

struct PartKind {
    std::string_view name;
    void (*add)(const Element&, const Site&);
};
constexpr PartKind partKinds[] = {
    {"strip", addStrip},
    {"fittings", addFittings},
    {"posts", addPosts},
    {"cliff", addCliff},
};

}  // namespace

TrackStyle::TrackStyle(std::string_view name)
    : recipe(markup::load(fmt::format("templates/track/styles/{}.xml", name))) {}

void TrackStyle::dress(Model& model, const TrackPlan::Stretch& stretch, float floor) const {
    const Site site{model, stretch.line, stretch.look.supports, floor};
    for (const Element& part : recipe->children) {
        const auto kind = std::find_if(std::begin(partKinds), std::end(partKinds),
                                       [&](const PartKind& known) { return known.name == part.name; });
        // The search result is used right below, so this relies on `fail` not returning.
        if (kind == std::end(partKinds)) part.fail("a style has no part \"{}\"", part.name);
        kind->add(part, site);
    }
}

}  // namespace ridgerun

/*
 * Turns the elements inside a track into a plan, and the plan into a drawn model, a 2D collider
 * and a 3D collider. The settings are used while the elements are read, and the finished plan must
 * be there when the component is created. Both models are built under a key made from the plan's
 * bytes, so whatever changes their shape has to be part of that key. The solid shape is gathered
 * once, as slabs that serve both kinds of collider.
 */
#include "gameplay/track/Track.h"

#include "gameplay/track/TrackStyle.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/Renderer.h"
#include "platform/render/terrain/Chunks.h"
#include "platform/scene/Builder.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Track> registration{"Track"};

/// A track that is wider than this is drawn in slices, so that the camera can leave most of it out.
constexpr float longestInOnePiece = 40;
constexpr float sliceWidth = 20;

bool isDrawnInSlices(const Model& model) { return model.bounds().size().x > longestInOnePiece; }
/// Degrees. Steeper ground is a wall, which is only as thick as a deck.
constexpr float steepestGround = 75;

/// All that the look of a track is made of, as bytes, so that tracks alike share one model. The floor counts
/// only where something reaches down to it.
std::string recipeOf(const TrackPlan& layout, float floor) {
    std::string recipe;
    const auto add = [&](const auto& value) {
        recipe.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    bool reachesFloor = false;
    for (const auto& stretch : layout.stretches) {
        recipe.append(stretch.look.style).push_back('\0');
        // The zero byte ends the name, so that its last letters can't be taken for the bytes that
        // follow.
        add(stretch.look.supports);
        reachesFloor |= stretch.look.supports != Supports::none || TrackStyle{stretch.look.style}.isGround();
        // The count marks where one stretch stops, so the same points split differently give
        // another recipe.
        add(stretch.line.points().size());
        for (const TrackPoint& point : stretch.line.points()) {
            add(point.position);
            add(point.heading);
            add(point.distance);
        }
    }
    if (reachesFloor) add(floor);
    return recipe;
}

/// What is solid under a track, slab by slab.
struct Solid {
    std::vector<Outline> outlines;
    std::vector<Vec3> corners;
    std::vector<std::uint32_t> indices;

    // Adds one slab for each pair of neighbouring points, so a stretch of a single point adds
    // nothing.
    void add(const TrackPlan::Stretch& stretch, float floor) {
        const TrackStyle style{stretch.look.style};
        const float depth = style.depth();
        const float halfWidth = style.width() / 2;
        const bool isGround = style.isGround();
        // Ground goes straight down to the floor at the same x; a deck, or ground at 75 degrees or
        // more, goes down by its depth at right angles to the surface. The answer depends on the
        // point alone, so neighbouring slabs share an edge.
        const auto underside = [&](const TrackPoint& point) {
            const bool reachesFloor = isGround && std::abs(point.heading) < steepestGround;
            return reachesFloor ? Vec2{point.position.x, floor} : point.position - point.up() * depth;
        };
        const auto& points = stretch.line.points();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const TrackPoint& a = points[i];
            const TrackPoint& b = points[i + 1];
            // The corners run top a, top b, bottom b, bottom a, and the faces below count on that
            // order. The reference holds only until the next slab is added.
            const Outline& slab =
                outlines.emplace_back(Outline{a.position, b.position, underside(b), underside(a)});
            addSide(slab, -halfWidth);
            addSide(slab, halfWidth);
            addFace(slab[0], slab[1], halfWidth);
            addFace(slab[2], slab[3], halfWidth);
            // Only the two ends of a stretch are closed, since inner slabs touch each other there.
            if (i == 0) addFace(slab[3], slab[0], halfWidth);
            if (i + 2 == points.size()) addFace(slab[1], slab[2], halfWidth);
        }
    }

    void addSide(const Outline& slab, float z) {
        addQuad({{slab[0], z}, {slab[1], z}, {slab[2], z}, {slab[3], z}});
    }
    void addFace(Vec2 a, Vec2 b, float halfWidth) {
        addQuad({{a, -halfWidth}, {a, halfWidth}, {b, halfWidth}, {b, -halfWidth}});
    }
    void addQuad(std::initializer_list<Vec3> quad) {
        // Taken before the corners go in, so that the indices point at this quad: with 8 corners
        // already there, they are 8, 9, 10 and 8, 10, 11.
        const auto first = static_cast<std::uint32_t>(corners.size());
        corners.insert(corners.end(), quad);
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
    }
};

}  // namespace

void Track::describe(Schema<Track>& schema) {
    schema.field("from", &Track::from)
        .field("angle", &Track::angle)
        .field("style", &Track::style)
        .field("supports", &Track::supports)
        .field("floor", &Track::floor)
        .field("friction", &Track::friction)
        .field("solid", &Track::solid)
        .content(&Track::read);
}

void Track::read(const Element& element, Builder& builder) {
    layout = TrackPlan::read(element, {from, angle}, {style, supports});
    // The things are taken out of the plan as they are built, so plan() keeps the stretches and
    // milestones but no objects.
    for (const Element& thing : std::exchange(layout.objects, {})) builder.build(thing, object());
}

void Track::onCreate() {
    // A clone has no words: it gets copies of what they made.
    if (layout.stretches.empty()) return;
    // The plan is in the object's space and the floor in the world's: a floor of -7 under an
    // object at height 3 lies at -10.
    const float below = floor - object().position().y;
    const std::string recipe = recipeOf(layout, below);
    addLooks(recipe, below);
    addColliders(recipe, below);
}

void Track::addLooks(const std::string& recipe, float below) {
    const auto model = Model::built(recipe, [&](Model& built) {
        for (const auto& stretch : layout.stretches)
            TrackStyle{stretch.look.style}.dress(built, stretch, below);
        if (!isDrawnInSlices(built)) return;
        Chunks slices{sliceWidth};
        for (const Model::Part& part : built.parts) slices.add(part.mesh, part.material);
        slices.trim();
        built = std::move(slices).toModel();
    });
    const auto show = [&](Renderer& renderer) { renderer.setModel(model); };
    // Measured on the finished model, because a track that shares a model can't count on its own
    // building function having run.
    if (!isDrawnInSlices(*model)) return void(object().add<Renderer>(show));
    scene::create("Deck", object()).add<Renderer>(show);
}

void Track::addColliders(const std::string& recipe, float below) {
    Solid slabs;
    for (const auto& stretch : layout.stretches) slabs.add(stretch, below);
    (solid ? *solid : object()).add<PolygonCollider2D>([&](PolygonCollider2D& collider) {
        // Friction belongs to this collider and to neither model, so the recipe can do without it.
        collider.friction = friction;
        collider.setOutlines(std::move(slabs.outlines));
    });
    // The suffix keeps this model apart from the drawn one, which has the bare recipe as its key.
    const auto triangles = Model::built(recipe + "solid", [&](Model& model) {
        Mesh& mesh = model.meshOf(std::make_shared<Material>());
        for (const Vec3 corner : slabs.corners) mesh.vertices.push_back({.position = corner});
        mesh.indices = std::move(slabs.indices);
    });
    object().add<MeshCollider3D>([&](MeshCollider3D& collider) { collider.setModel(triangles); });
}

}  // namespace ridgerun

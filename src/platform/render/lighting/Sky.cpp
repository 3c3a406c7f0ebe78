/*
 * Reads a sky from XML and paints it as coloured triangles whose vertices are directions from the
 * viewer. `read` sets the colours before it makes a `SkyPainter`, because the dome, stars and
 * clouds take their shades from them through `colourAt`. The dome comes first and the child
 * elements follow in the order of the file, each on a layer of its own. `Sky::load` wraps this in
 * a shelf, so that a sky is looked up by its path.
 */
#include "platform/render/lighting/Sky.h"

#include <array>

#include "platform/base/PerLaunch.h"
#include "platform/base/Random.h"
#include "platform/render/Model.h"
#include "platform/resources/Shelf.h"

namespace ridgerun {
namespace {

constexpr int domeSectors = 28;
// Rows lie closest together near the horizon, where the colour changes fastest, since colours are
// only blended between vertices. Below 0 the height in `colourAt` is clamped, so a single band is
// enough there.
constexpr std::array domeElevations{-90.f, 0.f, 2.5f, 6.f, 11.f, 18.f, 28.f, 45.f, 90.f};
constexpr float middleElevation = 13;
constexpr float zenithElevation = 42;

PerLaunch<Shelf<Sky>> shelf;

/// A place in the sky is a bearing (0 along +z, 90 along +x) and an elevation, in degrees.
Vec3 directionAt(Vec2 place) { return fromEuler({-place.y, place.x, 0}) * zAxis; }

// Mixes sideways first, from horizon to glow, and then upwards towards the middle and zenith
// colours.
Color colourAt(const Sky& sky, Vec2 place) {
    const float nearGlow = std::max(glm::dot(directionAt(place), glm::normalize(sky.glowFrom)), 0.f);
    // The power narrows the glow: 45 degrees away from its centre, 0.71 falls to 0.25. Directions
    // facing away were already held at 0.
    const float glow = std::pow(nearGlow, 4.f);
    const Color above =
        blend(sky.middle, sky.zenith, (place.y - middleElevation) / (zenithElevation - middleElevation));
    // The glow reaches higher than the rest of the horizon.
    const float height = clamp01(place.y / (middleElevation * (1 + glow)));
    // Eases out, so the horizon's colour gives way quickly at first. Without glow, elevation 6.5
    // has height 0.5 and takes 0.75 of the upper colour; from 13 up it takes all of it. At full
    // glow that point moves up to 26.
    return blend(blend(sky.horizon, sky.glow, glow), above, height * (2 - height));
}

/// Paints shapes, given in degrees of sky, into the sky's model.
class SkyPainter {
public:
    // Gives the sky a new, empty model. The painter keeps a reference, so the sky must outlive it.
    explicit SkyPainter(Sky& sky) : sky(sky) { sky.model = std::make_shared<Model>(); }

    void dome() {
        Mesh& mesh = layer(Blend::opaque);
        for (const float elevation : domeElevations) {
            // Runs one past the last sector, so the seam has two columns of vertices in the same
            // place and a row has 29.
            for (int sector = 0; sector <= domeSectors; ++sector) {
                const Vec2 place{360.f * static_cast<float>(sector) / domeSectors, elevation};
                mesh.vertices.push_back({.position = directionAt(place), .color = colourAt(sky, place)});
            }
        }
        constexpr std::uint32_t row = domeSectors + 1;
        // Joins each vertex to the row above, leaving out the top row and the last column, which
        // have no neighbour to join to. Vertex 0 yields 0 29 30 and 0 30 1. The indices count from
        // 0, so the dome needs a mesh to itself.
        for (std::uint32_t corner = 0; corner + row < mesh.vertices.size(); ++corner) {
            if (corner % row == domeSectors) continue;
            mesh.indices.insert(mesh.indices.end(), {corner, corner + row, corner + row + 1, corner,
                                                     corner + row + 1, corner + 1});
        }
    }

    void disc(const Element& element) {
        element.allowOnly("at radius color halo haloRadius");
        const Vec2 place = element.get<Vec2>("at");
        const Color color = element.get("color", colors::white);
        const Color halo = element.get("halo", color.withAlpha(0.4f));
        const float radius = element.get("radius", 2.5f);
        Mesh& mesh = layer(Blend::transparent);
        // Two halos on top of each other brighten towards the middle: for a radius of 2.5 they
        // reach 12.5 and 5.625 degrees. They go in before the disc, which then lies over them.
        for (const float share : {1.f, 0.45f})
            fan(mesh, place, Vec2{element.get("haloRadius", radius * 5) * share}, 18, halo,
                halo.withAlpha(0));
        fan(mesh, place, Vec2{radius}, 24, color, color);
    }

    void stars(const Element& element) {
        element.allowOnly("count bearings color");
        const Vec2 bearings = element.get("bearings", Vec2{-70, 110});
        const Color color = element.get("color", colors::white);
        Mesh& mesh = layer(Blend::opaque);
        for (int left = element.get<int>("count"); left > 0; --left) {
            const Vec2 place{random.real(bearings.x, bearings.y), random.real(5, 42)};
            // The product of two draws is mostly small, which gives many faint stars and few
            // bright ones.
            const float brightness = random.real() * random.real();
            // The layer is opaque, so stars fade by taking on the colour of the sky behind them.
            // At elevation 7 this halves their strength; from 14 up it no longer weakens them.
            const Color shade =
                blend(colourAt(sky, place), color, (0.35f + brightness) * clamp01(place.y / 14));
            fan(mesh, place, Vec2{0.08f + brightness * 0.14f}, 4, shade, shade);
        }
    }

    void clouds(const Element& element) {
        element.allowOnly("count bearings elevations width flatness color shade strength seed");
        // Starting afresh from the seed makes these clouds independent of whatever was painted
        // before. Stars that come later in the file carry on from this generator.
        random = Random(element.get("seed", 1));
        const Vec2 bearings = element.get("bearings", Vec2{-75, 115});
        const Vec2 elevations = element.get<Vec2>("elevations");
        const Vec2 widths = element.get<Vec2>("width");
        const int count = element.get<int>("count");
        Mesh& mesh = layer(Blend::opaque);
        for (int index = 0; index < count; ++index) {
            // Gives each cloud a slot of its own, so they spread out without leaving large gaps:
            // of 4 clouds, the one with index 1 lands between 0.25 and 0.5 of the way.
            const float along = (static_cast<float>(index) + random.real()) / static_cast<float>(count);
            const Vec2 place{blend(bearings.x, bearings.y, along), random.real(elevations.x, elevations.y)};
            // Mixes with the sky behind the cloud to look hazy, as the layer itself is opaque.
            const auto faded = [&](const char* name) {
                return blend(colourAt(sky, place), element.get<Color>(name), element.get("strength", 0.9f));
            };
            cloud(mesh, place, random.real(widths.x, widths.y), element.get("flatness", 1.f), faded("color"),
                  faded("shade"));
        }
    }

private:
    // A new material for each call keeps layers apart, even when two have the same blend. Drawing
    // both sides frees the shapes from having to wind one way.
    Mesh& layer(Blend blend) {
        auto material = std::make_shared<Material>();
        material->blend = blend;
        material->twoSided = true;
        return sky.model->meshOf(material);
    }

    /// An ellipse, or with `sweep` 180 its upper half.
    static void fan(Mesh& mesh, Vec2 place, Vec2 radii, int sides, Color centre, Color rim,
                    float sweep = 360) {
        // Indices are counted from here, so many fans can share a mesh. Radii are degrees of
        // bearing and elevation, and bearings draw together with height: at elevation 60 a shape
        // looks half as wide as at the horizon.
        const auto hub = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({.position = directionAt(place), .color = centre});
        for (int side = 0; side <= sides; ++side) {
            const Vec2 spoke = unitAt(sweep * static_cast<float>(side) / static_cast<float>(sides));
            // In a half fan the colour follows the height of the rim point: the feet keep the
            // centre's colour, and the rim's is reached at about 0.77 of the full height.
            const Color color = sweep < 360 ? blend(centre, rim, spoke.y * 1.3f) : rim;
            mesh.vertices.push_back({.position = directionAt(place + spoke * radii), .color = color});
            // The triangle waits until both of its rim points exist; side 1 joins the hub to the
            // two vertices after it.
            if (side > 0) mesh.indices.insert(mesh.indices.end(), {hub, hub + side, hub + side + 1});
        }
    }

    /// A row of humps on a flat base, tallest in the middle, behind a long low one.
    void cloud(Mesh& mesh, Vec2 place, float width, float flatness, Color top, Color underside) {
        for (const float offset : {0.f, -0.17f, 0.19f, -0.32f, 0.33f}) {
            // Humps shrink away from the middle. At width 20, before the random factor, the
            // central one has radius 4 and the one at 0.33 about 2.3.
            const float radius = width * (0.2f - std::abs(offset) * 0.26f) * random.real(0.75f, 1.2f);
            const Vec2 foot = place + Vec2{(offset + random.real(-0.04f, 0.04f)) * width, 0};
            fan(mesh, foot, {radius * 1.15f, radius / flatness}, 6, underside, top, 180);
        }
        fan(mesh, place, {width * 0.58f, width * 0.04f / flatness}, 4, underside, blend(underside, top, 0.6f),
            180);
    }

    Sky& sky;
    Random random;
};

Sky read(const Element& element) {
    element.allowOnly(
        "zenith middle horizon glow glowAt lightFrom light nearLight shade hazeDistance mist mistFloor mistHeight");
    Sky sky;
    sky.zenith = element.get<Color>("zenith");
    sky.middle = element.get<Color>("middle");
    sky.horizon = element.get<Color>("horizon");
    // Without a `glow` both colours are the same, and the horizon looks alike all the way round.
    sky.glow = element.get("glow", sky.horizon);
    sky.glowFrom = directionAt(element.get("glowAt", Vec2{0}));
    sky.lightFrom = element.get("lightFrom", sky.lightFrom);
    sky.light = element.get("light", sky.light);
    sky.nearLight = element.get("nearLight", sky.nearLight);
    sky.shade = element.get("shade", sky.shade);
    // The lower bounds here and on `mistHeight` keep these lengths above zero, whatever the
    // content says.
    sky.hazeDistance = std::max(element.get("hazeDistance", sky.hazeDistance), 1.f);
    sky.mist = element.get("mist", sky.mist);
    sky.mistFloor = element.get("mistFloor", sky.mistFloor);
    sky.mistHeight = std::max(element.get("mistHeight", sky.mistHeight), 0.1f);

    SkyPainter painter(sky);
    painter.dome();
    for (const Element& feature : element.children) {
        if (feature.name == "disc")
            painter.disc(feature);
        else if (feature.name == "stars")
            painter.stars(feature);
        else if (feature.name == "clouds")
            painter.clouds(feature);
        else
            feature.fail("a sky has no \"{}\"", feature.name);
    }
    return sky;
}

}  // namespace

// Gives null when there is no such file. The sky's name is the path as it was asked for, not the
// `request.path` that picks the file.
std::shared_ptr<Sky> Sky::load(std::string_view path) {
    return shelf->get(path, [&](const markup::Request& request) -> std::shared_ptr<Sky> {
        const std::string file = "skies/" + request.path + ".xml";
        if (!content::exists(file)) return nullptr;
        auto sky = std::make_shared<Sky>(read(*markup::load(file, request.parameters)));
        sky->name = path;
        return sky;
    });
}

}  // namespace ridgerun

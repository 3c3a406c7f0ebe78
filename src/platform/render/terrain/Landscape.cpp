/*
 * Builds ground as a grid of points, a column at each `step` along x and a row for each contour,
 * with two triangles to a cell. Drawing and height queries both take their triangles from
 * `cellAt`, so what is placed by `spotAt` stands on the surface that is seen. Points and slices
 * are made once and then kept, so the fields have to be set before the first query or draw.
 */
#include "platform/render/terrain/Landscape.h"

#include "platform/render/procedural/Noise.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Landscape> registration{"Landscape"};

constexpr int columnsPerSlice = 6;
constexpr float patchSize = 24;

Vec2 fromAbove(Vec3 point) { return {point.x, point.z}; }

// Seen from above, the place must lie on the same side of all three edges, which relies on the
// winding that `cellAt` gives. A place right on an edge counts as inside, so neighbouring
// triangles leave no gap between them.
std::optional<Landscape::Spot> spotOn(const std::array<Vec3, 3>& triangle, Vec2 place) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const Vec2 start = fromAbove(triangle[corner]);
        if (cross(fromAbove(triangle[(corner + 1) % 3]) - start, place - start) > 0) return {};
    }
    const Vec3 normal = directionOf(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    // Upright and overhanging faces have no height to give, and the division below needs y above
    // 0.
    if (normal.y <= 0) return {};
    // Solves the triangle's plane for y. With a normal of (-0.6, 0.8, 0), a place 4 to the right
    // of the first corner lies 0.6 * 4 / 0.8 = 3 above it.
    return {{triangle[0].y - glm::dot(fromAbove(normal), place - fromAbove(triangle[0])) / normal.y, normal}};
}

}  // namespace

void Landscape::Contour::describe(Schema<Contour>& schema) {
    schema.field("z", &Contour::z)
        .field("y", &Contour::y)
        .field("wander", &Contour::wander)
        .field("rise", &Contour::rise)
        .field("wave", &Contour::wave)
        .field("seed", &Contour::seed)
        .field("rough", &Contour::rough)
        .field("color", &Contour::color)
        .field("patches", &Contour::patches);
}

void Landscape::describe(Schema<Landscape>& schema) {
    schema.field("from", &Landscape::from)
        .field("to", &Landscape::to)
        .property(
            "step", [](const Landscape& self) { return self.step; },
            [](Landscape& self, float step) { self.step = std::max(step, 1.f); })
        .field("seed", &Landscape::seed)
        .field("vary", &Landscape::vary)
        .field("blended", &Landscape::blended)
        .field("material", &Landscape::material)
        .field("contour", &Landscape::contour);
}

// Counts cells, not points, and rounds up: 0 to 100 in steps of 8 makes 13 cells, so the ground
// runs on to about 104.
int Landscape::columnCount() const { return static_cast<int>(std::ceil((to - from) / step)); }

Vec3 Landscape::pointAt(int column, std::size_t index) const {
    if (points.empty()) {
        // One column more than there are cells, for the right side of the last cell.
        for (int each = 0; each <= columnCount(); ++each)
            for (std::size_t line = 0; line < contour.size(); ++line) points.push_back(makePoint(each, line));
    }
    return points[static_cast<std::size_t>(column) * contour.size() + index];
}

Vec3 Landscape::makePoint(int column, std::size_t index) const {
    const Contour& line = contour[index];
    const float x = from + static_cast<float>(column) * step;
    // Seeded by the contour's own seed and not its index, so contours can share a swell. Channel 0
    // moves y and channel 1 moves z; doubling the seed keeps the two apart.
    const auto swell = [&](int channel) {
        return noise::layered({x / line.wave, 0.5f, 0.5f}, (seed * 31 + line.seed) * 2 + channel, 3);
    };
    const auto scatter = [&](int axis) {
        return noise::pick(column, (seed * 31 + static_cast<int>(index)) * 3 + axis);
    };
    const Vec3 stray = Vec3{scatter(0), scatter(1) * 0.4f, scatter(2)} * line.rough;
    // Sideways strays stop at 0.4 of a step, so neighbouring columns never swap places: at step 8
    // they stay at least 1.6 apart.
    return Vec3{x, line.y + line.rise * swell(0), line.z + line.wander * swell(1)} +
           Vec3{std::clamp(stray.x * 2, -step * 0.4f, step * 0.4f), stray.y, stray.z};
}

std::array<std::array<Vec3, 3>, 2> Landscape::cellAt(int column, std::size_t index) const {
    const Vec3 nearLeft = pointAt(column, index), nearRight = pointAt(column + 1, index);
    const Vec3 farLeft = pointAt(column, index + 1), farRight = pointAt(column + 1, index + 1);
    // The diagonal flips from cell to cell like a chequerboard, so the facets don't all lean one
    // way. Both cuts wind their triangles alike.
    if ((column + index) % 2) return {{{nearLeft, farLeft, farRight}, {nearLeft, farRight, nearRight}}};
    return {{{nearLeft, farLeft, nearRight}, {farLeft, farRight, nearRight}}};
}

std::optional<Landscape::Spot> Landscape::spotAt(Vec2 place) const {
    std::optional<Spot> highest;
    const int middle = static_cast<int>(std::floor((place.x - from) / step));
    // Points stray sideways by up to 0.4 of a step, so a triangle of the next column on either
    // side may cover the place too.
    for (int column = std::max(middle - 1, 0); column <= std::min(middle + 1, columnCount() - 1); ++column) {
        for (std::size_t index = 0; index + 1 < contour.size(); ++index) {
            for (const auto& triangle : cellAt(column, index)) {
                const std::optional<Spot> spot = spotOn(triangle, place);
                // Where contours wander over one another, several triangles can cover one place.
                if (spot && (!highest || spot->height > highest->height)) highest = spot;
            }
        }
    }
    return highest;
}

Color Landscape::colorOf(std::size_t index, Vec3 where) const {
    const Contour& line = contour[index];
    const float patch = noise::smooth(where / patchSize, seed + 7) * 2.2f + 0.3f;
    const float light = 1 + vary * noise::smooth(where * 3.7f, seed) * 2;
    return blend(line.color, line.patches.value_or(line.color), patch) * Color{light, light, light, 1};
}

void Landscape::prepare() {
    if (!slices.empty()) return;
    for (int column = 0; column < columnCount(); ++column) {
        if (column % columnsPerSlice == 0) slices.emplace_back();
        Mesh& mesh = slices.back().meshOf(material ? material : Material::plain());
        for (std::size_t index = 0; index + 1 < contour.size(); ++index) addCell(mesh, column, index);
    }
}

void Landscape::addCell(Mesh& mesh, int column, std::size_t index) const {
    for (const auto& [a, b, c] : cellAt(column, index)) {
        const Color facet = blended ? Color{} : colorOf(index, (a + b + c) / 3.f);
        const auto vertex = [&](Vec3 point) {
            // An exact comparison works here because `pointAt` hands out the same stored points
            // that `cellAt` used.
            const bool isFar = point != pointAt(column, index) && point != pointAt(column + 1, index);
            return Vertex{.position = point, .color = blended ? contour[index + isFar].color : facet};
        };
        mesh.addTriangle(vertex(a), vertex(b), vertex(c));
    }
}

void Landscape::submit(DrawList& list) {
    const Mat4 pose = render::drawnPose(object());
    for (const Model& slice : slices) list.add(slice, pose);
}

}  // namespace ridgerun

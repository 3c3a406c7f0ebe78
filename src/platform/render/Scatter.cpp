/*
 * Strews models along x from a seed and bakes them into chunks, which are then submitted as one
 * body. `prepare` does this once: it steps through the range, drops spots that the noise or the
 * ground rules out, and lets `place` add a varied copy of a model at the rest. One random sequence
 * runs through all of it, so changing the order or number of draws rearranges everything that
 * follows.
 */
#include "platform/render/Scatter.h"

#include "platform/base/Random.h"
#include "platform/render/Landscape.h"
#include "platform/render/Noise.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Scatter> registration{"Scatter"};

constexpr float narrowestChunk = 24;
constexpr float clumpSpacings = 7;

float pick(Random& random, Vec2 range) { return random.real(range.x, range.y); }

}  // namespace

void Scatter::describe(Schema<Scatter>& schema) {
    schema.field("models", &Scatter::models)
        .field("from", &Scatter::from)
        .field("to", &Scatter::to)
        .field("spacing", &Scatter::spacing)
        .field("jitter", &Scatter::jitter)
        .field("clump", &Scatter::clump)
        .field("z", &Scatter::z)
        .field("y", &Scatter::y)
        .field("lowest", &Scatter::lowest)
        .field("steepest", &Scatter::steepest)
        .field("scale", &Scatter::scale)
        .field("stretch", &Scatter::stretch)
        .field("turn", &Scatter::turn)
        .field("vary", &Scatter::vary)
        .field("palette", &Scatter::palette)
        .field("reach", &Scatter::reach)
        .field("seed", &Scatter::seed);
}

void Scatter::prepare() {
    if (chunks) return;
    // The farther back a strip lies, the more of it is in view at once.
    chunks.emplace(std::max(narrowestChunk, std::abs(z.x + z.y) / 3));
    if (models.empty() || spacing <= 0) return;

    const Landscape* ground = object().get<Landscape>().get();
    Random random(static_cast<std::uint64_t>(seed) * 7919 +
                  static_cast<std::uint64_t>(std::abs(z.y * spacing)));
    // Multiplying the index keeps rounding errors from adding up. From 0 to 10 with spacing 4 the
    // steps are 0, 4 and 8, and a jitter of 1 moves each by up to 2 either way, even past the
    // ends.
    for (int index = 0; from + static_cast<float>(index) * spacing <= to; ++index) {
        const float x = from + (static_cast<float>(index) + random.real(-0.5f, 0.5f) * jitter) * spacing;
        const Vec2 spot{x, pick(random, z)};
        // The noise advances by one every seven spacings, so bare stretches grow with the spacing.
        // A clump of 1 skips spots where the noise is below 0, and a higher one skips more.
        if (noise::smooth({x / (spacing * clumpSpacings), 0.5f, 0.5f}, seed) < clump - 1) continue;
        if (const auto foot = footAt(spot, ground)) place(*foot + yAxis * pick(random, y), random);
    }
}

std::optional<Vec3> Scatter::footAt(Vec2 place, const Landscape* ground) const {
    if (!ground) return Vec3{place.x, 0, place.y};
    const auto spot = ground->spotAt(place);
    if (!spot || spot->height < lowest || angleBetween(spot->normal, yAxis) > steepest) return {};
    return Vec3{place.x, spot->height, place.y};
}

void Scatter::place(Vec3 foot, Random& random) {
    const Model& model = *models[random.next() % models.size()];
    const float size = pick(random, scale);
    const float height = size * pick(random, stretch);
    const Mat4 matrix = compose(foot, turnAbout(yAxis, pick(random, turn)), {size, height, size});
    const float light = 1 + random.real(-vary, vary);
    const Color tint = palette.empty() ? colors::white : palette[random.next() % palette.size()];

    for (const Model::Part& part : model.parts) {
        // Tinted as a copy, because the model's mesh is shared.
        Mesh mesh = part.mesh;
        mesh.tint(tint * Color{light, light, light, 1});
        chunks->add(mesh, part.material, matrix);
    }
}

void Scatter::submit(DrawList& list) { chunks->submit(list, render::drawnPose(object()), reach); }

}  // namespace ridgerun

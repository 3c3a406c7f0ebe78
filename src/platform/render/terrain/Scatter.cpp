/*
 * Strews model copies along x in numbered slices, each merged by material into one model. On each
 * draw `submit` works out which slices are within reach, drops those well behind and has `fill`
 * build the new ones. For each place in a slice, `fill` picks a spot, `footAt` finds the ground or
 * turns the spot down, and `place` adds the copy and, on a landscape, its shadow. A slice's number
 * seeds its random picks, so one that was dropped can be built again.
 */
#include "platform/render/terrain/Scatter.h"

#include "platform/base/Random.h"
#include "platform/render/procedural/Noise.h"
#include "platform/render/terrain/Landscape.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Scatter> registration{"Scatter"};

constexpr float narrowestSlice = 24;
constexpr float clumpSpacings = 7;

/// Every sky's light comes from the viewer's right, so one direction serves them all.
constexpr Vec2 shadowPerHeight{-0.85f, 0.55f};
constexpr float shadowLift = 0.12f;
constexpr Color shadowColor{0.16f, 0.08f, 0.22f};

// One material shared by all, so that the shadows of a slice gather in one mesh.
const std::shared_ptr<Material>& shadowMaterial() {
    static const auto material = [] {
        auto blended = std::make_shared<Material>();
        blended->blend = Blend::transparent;
        return blended;
    }();
    return material;
}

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
        .field("shadow", &Scatter::shadow)
        .field("seed", &Scatter::seed);
}

void Scatter::submit(DrawList& list) {
    // Later steps divide by the spacing and take a remainder by the number of models.
    if (models.empty() || spacing <= 0) return;
    const Mat4 pose = render::drawnPose(object());
    // The camera's position, brought into this object's coordinates, in which `from` and `to` are
    // given.
    const float cameraX = (glm::inverse(pose) * list.cameraPose[3]).x;
    const auto sliceAt = [&](float x) {
        return static_cast<int>(std::floor((x - from) / spacing / static_cast<float>(placesPerSlice())));
    };
    const int last = sliceAt(std::min(to, cameraX + reach));
    const int first = sliceAt(std::max(from, cameraX - reach));
    // One slice behind the first is kept, so that a small step back rebuilds nothing. Slices ahead
    // stay as well.
    std::erase_if(slices, [&](const auto& slice) { return slice.first < first - 1; });
    for (int number = first; number <= last; ++number) {
        const auto [slice, isNew] = slices.try_emplace(number);
        if (isNew) fill(slice->second, number);
        list.add(slice->second, pose);
    }
}

int Scatter::placesPerSlice() const {
    // The farther back a strip lies, the more of it is in view at once.
    const float width = std::max(narrowestSlice, std::abs(z.x + z.y) / 3);
    // With z from -120 to -60 and a spacing of 10, the width is 180 / 3 = 60, which makes 6
    // places. At least one place is needed, as `submit` divides by this number.
    return std::max(1, static_cast<int>(width / spacing));
}

void Scatter::fill(Model& slice, int number) const {
    const Landscape* ground = object().get<Landscape>().get();
    // Mixes in the strip's depth and height, so that strips with the same seed can still differ.
    const auto strip =
        static_cast<std::uint64_t>(seed) * 7919 + static_cast<std::uint64_t>(std::abs(z.y * spacing + y.y));
    // Each slice has its own luck, so that the order in which they are met changes nothing.
    Random random{strip << 32 | static_cast<std::uint64_t>(number)};
    // Both ends get a place: 0 to 100 with a spacing of 10 makes 11, and the last slice may hold
    // fewer than the others.
    const int end = std::min((number + 1) * placesPerSlice(), static_cast<int>((to - from) / spacing) + 1);
    for (int index = number * placesPerSlice(); index < end; ++index) {
        const float x = from + (static_cast<float>(index) + random.real(-0.5f, 0.5f) * jitter) * spacing;
        const Vec2 spot{x, pick(random, z)};
        // The bar rises from -1 at `clump` 0 to 0 at 1. The noise depends on x alone, so a bare
        // stretch runs through the whole depth of the strip.
        if (noise::smooth({x / (spacing * clumpSpacings), 0.5f, 0.5f}, seed) < clump - 1) continue;
        if (const auto foot = footAt(spot, ground))
            place(slice, *foot + yAxis * pick(random, y), ground, random);
    }
}

std::optional<Vec3> Scatter::footAt(Vec2 place, const Landscape* ground) const {
    // Without a landscape the copies stand at height 0, and `lowest` and `steepest` have no say.
    if (!ground) return Vec3{place.x, 0, place.y};
    const auto spot = ground->spotAt(place);
    if (!spot || spot->height < lowest || angleBetween(spot->normal, yAxis) > steepest) return {};
    return Vec3{place.x, spot->height, place.y};
}

// All copies of a slice draw on one random sequence, so one more pick here, or another order,
// changes the copies that follow. The shadow picks nothing, so turning it on moves no copy.
void Scatter::place(Model& slice, Vec3 foot, const Landscape* ground, Random& random) const {
    const Model& model = *models[random.next() % models.size()];
    const float size = pick(random, scale);
    const float height = size * pick(random, stretch);
    // A size of 2 with a stretch of 1.5 makes a copy twice as wide and deep but three times as
    // tall.
    const Mat4 matrix = compose(foot, turnAbout(yAxis, pick(random, turn)), {size, height, size});
    const float light = 1 + random.real(-vary, vary);
    const Color tint = palette.empty() ? colors::white : palette[random.next() % palette.size()];

    for (const Model::Part& part : model.parts) {
        // A copy, because the tint must not reach the model that the others are made from.
        Mesh mesh = part.mesh;
        mesh.tint(tint * Color{light, light, light, 1});
        slice.meshOf(part.material).append(mesh, matrix);
    }
    if (ground && shadow > 0) addShadow(slice, model.bounds().transformed(matrix), foot, *ground);
}

// Lays a fading patch from the foot away from the light. A copy 4 wide, 4 deep and 10 tall gets a
// radius of 1.2 + 0.8 = 2 and a tip 8.5 to the left and 5.5 along z, before the rounding at its
// end.
void Scatter::addShadow(Model& slice, const Bounds& of, Vec3 foot, const Landscape& ground) const {
    const float radius = std::min(of.size().x, of.size().z) * 0.3f + of.size().y * 0.08f;
    const Vec2 away = shadowPerHeight * (of.max.y - foot.y);
    const Vec2 along = directionOf(away) * radius;
    const Vec2 across{along.y, -along.x};
    const auto corner = [&](Vec2 offset, float darkness) {
        const Vec2 at = Vec2{foot.x, foot.z} + offset;
        // Each corner takes the ground's height at its own place, so the patch follows slopes;
        // past the landscape's edge the height of the foot stands in.
        const float height = ground.spotAt(at).value_or(Landscape::Spot{foot.y, yAxis}).height;
        return Vertex{.position = {at.x, std::max(height, lowest) + shadowLift, at.y},
                      .color = shadowColor.withAlpha(shadow * darkness)};
    };
    const Vertex left = corner(-across, 1), right = corner(across, 1);
    const Vertex farLeft = corner(away * 0.6f - across * 0.8f, 0.7f),
                 farRight = corner(away * 0.6f + across * 0.8f, 0.7f);

    Mesh& mesh = slice.meshOf(shadowMaterial());
    mesh.addQuad(left, right, corner(across * 0.5f - along, 1), corner(-across * 0.5f - along, 1));
    mesh.addQuad(left, farLeft, farRight, right);
    mesh.addTriangle(farLeft, corner(away + along, 0.3f), farRight);
}

}  // namespace ridgerun

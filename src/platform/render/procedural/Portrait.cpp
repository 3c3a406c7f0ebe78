/*
 * Draws a model into an image on the processor, triangle by triangle. `portrait` orders the parts
 * by draw queue and hands them to an `Easel`, which projects their corners through a `Lens`,
 * shades the samples each triangle covers and keeps the nearest depth per sample. Last, `image`
 * averages blocks of samples into pixels. The order matters because blended surfaces mix with what
 * is already there and leave the stored depth as it was.
 */
#include "platform/render/procedural/Portrait.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "platform/render/Model.h"

namespace ridgerun {
namespace {

constexpr int samplesAcross = 2;
/// The viewer stands this many times the subject's size away, which gives a mild perspective.
constexpr float viewingDistance = 2.5f;
constexpr float nearestDepth = 0.05f;

/// Takes the model's points to the picture: x and y in samples from the top left, z the inverse of the depth.
class Lens {
public:
    // The steps apply to a point in reverse: the target moves to the origin, the model turns by
    // yaw, then pitch, and is pushed away along z. With a target, `span` units at that distance
    // fill the height: 2 units at distance 5 cover 0.4 once divided by depth, and a zoom of 2.5
    // heights makes that one height.
    Lens(const Model& model, Vec2 size, const Framing& framing) : middle(size / 2.0f) {
        const Bounds bounds = model.bounds();
        const float distance = viewingDistance * (framing.target ? framing.span : glm::length(bounds.size()));
        view = glm::translate(Mat4{1}, {0, 0, distance});
        view = glm::rotate(view, glm::radians(-framing.pitch), {1, 0, 0});
        view = glm::rotate(view, glm::radians(-framing.yaw), {0, 1, 0});
        view = glm::translate(view, -framing.target.value_or(bounds.centre()));
        if (framing.target) {
            zoom = size.y * distance / framing.span;
        } else {
            fit(model, size * (1 - 2 * framing.margin));
        }
    }

    Vec3 project(Vec3 point) const {
        const Vec3 seen{view * Vec4{point, 1}};
        // An inverse depth of 0 marks a point too close to project. Other points get a value above
        // 0, so the two cannot be confused.
        if (seen.z < nearestDepth) return Vec3{0};
        return {middle + Vec2{seen.x, -seen.y} / seen.z * zoom, 1 / seen.z};
    }

    Vec3 turn(Vec3 direction) const { return Vec3{view * Vec4{direction, 0}}; }

private:
    void fit(const Model& model, Vec2 room) {
        // With the middle at 0 and the zoom still at its initial 1, `project` gives plain offsets
        // over depth. Zoom and middle only scale and shift these, so one pass is enough. An
        // outline from -0.1 to 0.3 in a room of 180 samples gets a zoom of 450, and the middle
        // moves 45 to the left to centre it.
        const Vec2 wanted = std::exchange(middle, Vec2{0});
        Bounds outline;
        for (const Model::Part& part : model.parts) {
            for (const Vertex& vertex : part.mesh.vertices) outline.add(project(vertex.position));
        }
        const Vec2 zooms = room / glm::max(Vec2{outline.size()}, 1e-6f);
        zoom = std::min(zooms.x, zooms.y);
        middle = wanted - Vec2{outline.centre()} * zoom;
    }

    Mat4 view{1};
    Vec2 middle;
    float zoom = 1;
};

/// A warm key light over the viewer's left shoulder, a cool sky and a highlight. `normal` is as the viewer
/// sees it.
Vec3 lit(Vec3 color, Vec3 normal, const Material& material) {
    static const Vec3 toKey = glm::normalize(Vec3{-0.45f, 0.7f, -0.6f});
    // The viewer looks along +z, so (0, 0, -1) points back at them.
    static const Vec3 halfway = glm::normalize(toKey + Vec3{0, 0, -1});
    const Vec3 key = Vec3{0.68f, 0.63f, 0.54f} * std::max(glm::dot(normal, toKey), 0.0f);
    const Vec3 ambient = glm::mix(Vec3{0.4f, 0.38f, 0.38f}, Vec3{0.56f, 0.6f, 0.68f}, 0.5f + 0.5f * normal.y);
    const float highlight =
        0.6f * material.gloss * std::pow(std::max(glm::dot(normal, halfway), 0.0f), 24.0f);
    // The highlight is added after the colour is multiplied in, so it stays white on a coloured
    // surface.
    return color * (key + ambient + material.emission.rgb()) + highlight;
}

class Easel {
public:
    Easel(const Model& model, glm::ivec2 size, const Framing& framing)
        : size(size), lens(model, size, framing), samples(static_cast<std::size_t>(size.x) * size.y) {}

    void draw(const Mesh& mesh, const Material& material) {
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            const auto at = [&](std::size_t i) -> const Vertex& {
                return mesh.vertices[mesh.indices[first + i]];
            };
            drawTriangle(at(0), at(1), at(2), material);
        }
    }

    /// Each pixel is the mean of its samples.
    Image image() const {
        Image image = Image::clear(size.x / samplesAcross, size.y / samplesAcross);
        for (int y = 0; y < size.y; y += samplesAcross) {
            for (int x = 0; x < size.x; x += samplesAcross) {
                Vec4 sum{0};
                for (int i = 0; i < samplesAcross * samplesAcross; ++i) {
                    sum += samples[indexOf(x + i % samplesAcross, y + i / samplesAcross)].color;
                }
                // Dividing by the summed alpha, not by the sample count, keeps empty samples from
                // darkening an edge. Two opaque red samples out of four add up to (2, 0, 0, 2) and
                // give full red at alpha 0.5.
                const Vec4 mean{Vec3{sum} / std::max(sum.a, 1e-6f), sum.a / (samplesAcross * samplesAcross)};
                image.set(x / samplesAcross, y / samplesAcross, Color::of(mean));
            }
        }
        return image;
    }

private:
    struct Sample {
        Vec4 color{0};  ///< Premultiplied.
        // Inverse depth, larger when nearer. At 0 nothing solid has been laid here, and whatever
        // projects in front of the viewer passes the test.
        float nearness = 0;
    };

    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * size.x + x; }

    void drawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Material& material) {
        const Vec3 p = lens.project(a.position), q = lens.project(b.position), r = lens.project(c.position);
        const float area = cross(Vec2{q - p}, Vec2{r - p});
        // A triangle with one corner too close is left out whole, not clipped. A negative area
        // means its back is showing.
        if (p.z == 0 || q.z == 0 || r.z == 0 || area == 0 || (area < 0 && !material.twoSided)) return;

        const glm::ivec2 from{glm::clamp(Vec2{glm::min(p, glm::min(q, r))}, Vec2{0}, Vec2{size})};
        const glm::ivec2 to{glm::clamp(Vec2{glm::max(p, glm::max(q, r))} + 1.0f, Vec2{0}, Vec2{size})};
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const Vec2 here = Vec2(x, y) + 0.5f;
                const Vec2 u = Vec2{p} - here, v = Vec2{q} - here, w = Vec2{r} - here;
                // Plain weights are right on the picture but not on the tilted surface, so they
                // are multiplied by inverse depth and later divided by their sum. Midway between
                // corners at depths 1 and 2 they are 0.5 and 0.25, the sum is 0.75, and the shares
                // become 2/3 and 1/3. Dividing by the signed area keeps the shares of a back face
                // positive too.
                Vec3 share = Vec3{cross(v, w) * p.z, cross(w, u) * q.z, cross(u, v) * r.z} / area;
                const float nearness = share.x + share.y + share.z;
                Sample& target = samples[indexOf(x, y)];
                if (share.x < 0 || share.y < 0 || share.z < 0 || nearness <= target.nearness) continue;
                share /= nearness;
                const auto mixed = [&](auto first, auto second, auto third) {
                    return first * share.x + second * share.y + third * share.z;
                };
                const Vec4 color =
                    surfaceColor(mixed(a.color.rgba(), b.color.rgba(), c.color.rgba()),
                                 mixed(a.normal, b.normal, c.normal), mixed(a.uv, b.uv, c.uv), material);
                lay(target, color, nearness, material.blend);
            }
        }
    }

    Vec4 surfaceColor(Vec4 color, Vec3 normal, Vec2 uv, const Material& material) const {
        color *= material.color.rgba();
        if (material.texture)
            color *= material.texture->image().sample(uv * material.tiling + material.offset).rgba();
        if (material.shader == Shader::unlit) return color;
        // Blending three unit normals shortens them, so the result is normalised again before
        // lighting.
        return {glm::min(lit(Vec3{color}, glm::normalize(lens.turn(normal)), material), 1.0f), color.a};
    }

    // Only the last branch stores a depth, so surfaces behind a transparent or additive one can
    // still be drawn after it. That branch makes the sample fully solid, and a blend mode that is
    // none of the three named here drops colours with an alpha below 0.5.
    static void lay(Sample& target, Vec4 color, float nearness, Blend blend) {
        const Vec4 weighted{Vec3{color} * color.a, color.a};
        if (blend == Blend::transparent) {
            target.color = weighted + target.color * (1 - color.a);
        } else if (blend == Blend::additive) {
            target.color = glm::min(target.color + weighted, 1.0f);
        } else if (blend == Blend::opaque || color.a >= 0.5f) {
            target = {Vec4{Vec3{color}, 1}, nearness};
        }
    }

    glm::ivec2 size;
    Lens lens;
    std::vector<Sample> samples;
};

}  // namespace

Image portrait(const Model& model, int width, int height, const Framing& framing) {
    std::vector<const Model::Part*> parts;
    for (const Model::Part& part : model.parts) parts.push_back(&part);
    // A stable sort keeps parts of the same queue in the model's order, which decides how
    // overlapping blended parts mix.
    std::stable_sort(parts.begin(), parts.end(),
                     [](auto* a, auto* b) { return a->material->drawQueue() < b->material->drawQueue(); });

    Easel easel{model, glm::ivec2{width, height} * samplesAcross, framing};
    for (const Model::Part* part : parts) easel.draw(part->mesh, *part->material);
    return easel.image();
}

}  // namespace ridgerun

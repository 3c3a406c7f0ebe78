#include "platform/sprites/SpriteBatch.h"

#include <cmath>

#include "platform/render/Display.h"
#include "platform/render/pipeline/Gl.h"
#include "platform/sprites/GlyphAtlas.h"

namespace ridgerun {
namespace {

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// A software rasteriser pays for every texture read, so plain shapes have a program without one.
constexpr std::string_view fragmentShader = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;
void main() {
#ifdef TEXTURED
    vec4 texel = texture(picture, uv, -0.5);
    result = color * vec4(texel.rgb * texel.a, texel.a);
#else
    result = color;
#endif
})";

/// Small text is drawn from a raster nearly twice its size, which stays sharp between pixels and while it
/// moves. Sizes come in steps, so that a growing text does not fill the atlas.
int rasterSizeFor(float pixelsPerEm) {
    constexpr float oversampling = 1.7f, sharpAsItIs = 80, smallest = 8, largest = 384, stepsPerDoubling = 4;
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * oversampling, sharpAsItIs));
    const float step = std::ceil(std::log2(std::clamp(wanted, smallest, largest)) * stepsPerDoubling);
    return static_cast<int>(std::exp2(step / stepsPerDoubling));
}

void clipTo(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 low{glm::round(clip->corner())};
    const glm::ivec2 size = glm::ivec2{glm::round(clip->corner() + clip->size())} - low;
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

GLuint makeClampingSampler() {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

}  // namespace

struct SpriteBatch::Device {
    gl::Program plain{vertexShader, fragmentShader};
    gl::Program textured{vertexShader, fragmentShader, "#define TEXTURED\n"};
    gl::Triangles triangles{sizeof(Vertex),
                            {{2, GL_FLOAT, offsetof(Vertex, position)},
                             {2, GL_FLOAT, offsetof(Vertex, uv)},
                             {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}};
    GLuint clamping = makeClampingSampler();
    GlyphAtlas atlas;

    void prepare(const Run& run) const {
        (run.texture || run.glyphs ? textured : plain).use();
        if (run.texture) gl::bind(*run.texture);
        if (run.glyphs) atlas.bind();
        glBindSampler(0, run.texture ? clamping : 0);
        clipTo(run.clip);
    }
};

SpriteBatch::Device& SpriteBatch::device() {
    static Device one;
    return one;
}

void SpriteBatch::polygon(std::span<const Corner> corners, const Texture* texture) {
    add(corners, texture, false);
}

void SpriteBatch::glyph(const Font& font, char32_t character, Vec2 baseline, float size, Color color,
                        float outline) {
    const int pixels = rasterSizeFor(size * pen.toScreen.scale());
    const float outlineShare = std::min(outline / size, 1.0f);
    const GlyphAtlas::Request request{&font, character, pixels,
                                      static_cast<int>(std::ceil(outlineShare * static_cast<float>(pixels)))};
    GlyphAtlas& atlas = device().atlas;
    const GlyphAtlas::Glyph* found = atlas.find(request);
    if (!found) {
        flush();
        atlas.clear();
        found = atlas.find(request);
        if (!found) return;
    }

    const auto corner = [&](float right, float up) {
        return Corner{baseline + (found->quad.corner() + found->quad.size() * Vec2{right, up}) * size, color,
                      found->uv.corner() + found->uv.size() * Vec2{right, 1 - up}};
    };
    add(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, nullptr, true);
}

void SpriteBatch::add(std::span<const Corner> corners, const Texture* texture, bool glyphs) {
    const bool continues = !runs.empty() && runs.back().texture == texture && runs.back().glyphs == glyphs &&
                           runs.back().clip == pen.clip;
    if (!continues) runs.push_back({texture, glyphs, pen.clip, indices.size()});

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Corner& corner : corners) vertices.push_back(vertexOf(corner));
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

SpriteBatch::Vertex SpriteBatch::vertexOf(const Corner& corner) const {
    constexpr Vec3 luminance{0.3f, 0.59f, 0.11f};
    const Vec3 own = corner.color.rgb();
    const Vec3 rgb = glm::mix(own, Vec3{glm::dot(own, luminance)}, pen.greyness) * pen.tint.rgb();
    const float alpha = clamp01(corner.color.a * pen.tint.a);
    const glm::u8vec4 bytes{Vec4{glm::clamp(rgb, 0.0f, 1.0f) * alpha, alpha} * 255.0f + 0.5f};
    return {pen.toScreen(corner.position), corner.uv, {bytes.x, bytes.y, bytes.z, bytes.w}};
}

bool SpriteBatch::shows(Rect rect) const {
    const Rect screen{0, 0, display::size().x, display::size().y};
    const Rect seen = overlap(pen.toScreen.bounds(rect), pen.clip.value_or(screen));
    return seen.width > 0 && seen.height > 0;
}

void SpriteBatch::flush() {
    if (runs.empty()) return;
    const Vec2 halfScreen = display::size() / 2.0f;
    for (Vertex& vertex : vertices) vertex.position = vertex.position / halfScreen - 1.0f;
    device().triangles.upload(std::as_bytes(std::span{vertices}), indices, GL_STREAM_DRAW);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::size_t end = i + 1 < runs.size() ? runs[i + 1].firstIndex : indices.size();
        device().prepare(runs[i]);
        device().triangles.draw(runs[i].firstIndex, end - runs[i].firstIndex);
    }
    glBindSampler(0, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);

    vertices.clear();
    indices.clear();
    runs.clear();
}

}  // namespace ridgerun

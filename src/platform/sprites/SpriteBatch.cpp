/*
 * Turns polygons and glyphs into triangles in screen pixels, grouped into runs that share a
 * texture, a glyph flag and a clip, and draws them at `flush`. Unless the display draws in
 * software, each run goes straight to the screen. If it does, only the leading plain runs do; the
 * rest pass through a kept layer: their triangles are hashed into tiles, the tiles that changed
 * are redrawn on the layer, and the touched tiles are laid over the screen. The batches share one
 * `Device` for their GPU objects and one spare set of lists, so they belong on the thread that
 * owns the graphics context.
 */
#include "platform/sprites/SpriteBatch.h"

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/render/pipeline/Gl.h"
#include "platform/render/pipeline/Uploads.h"
#include "platform/sprites/GlyphAtlas.h"
#include "platform/sprites/KeptTiles.h"

namespace ridgerun {
namespace {

// Positions arrive in clip space already, as `flush` and `showLayer` convert them on the
// processor, so there is no matrix to set.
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

// A software rasteriser pays for every texture read, so plain shapes have a program without one. The kept
// layer is premultiplied already.
constexpr std::string_view fragmentShader = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 result;
void main() {
#if defined(KEPT)
    result = texture(picture, uv);
#elif defined(TEXTURED)
    vec4 texel = texture(picture, uv, -0.5);
    result = color * vec4(texel.rgb * texel.a, texel.a);
#else
    result = color;
#endif
})";

/// Small text is drawn from a raster nearly twice its size, which stays sharp between pixels and while it
/// moves. Sizes come in steps, so that a growing text does not fill the atlas.
int rasterSizeFor(float pixelsPerEm) {
    // At 20 pixels to the em the wanted size is 34; its logarithm, 5.09, is rounded up to the next
    // quarter, 5.25, which gives a raster of 38. From 80 pixels on nothing is added but the
    // rounding up, so the largest raster is 430 and not 384.
    constexpr float oversampling = 1.7f, sharpAsItIs = 80, smallest = 8, largest = 384, stepsPerDoubling = 4;
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * oversampling, sharpAsItIs));
    const float step = std::ceil(std::log2(std::clamp(wanted, smallest, largest)) * stepsPerDoubling);
    return static_cast<int>(std::exp2(step / stepsPerDoubling));
}

using Area = KeptTiles::Area;

// Both corners are rounded, rather than one corner and the size, so that rectangles sharing an
// edge still share it in whole pixels, with neither a gap nor an overlap.
Area areaOf(Rect rect) {
    return {glm::ivec2{glm::round(rect.corner())}, glm::ivec2{glm::round(rect.corner() + rect.size())}};
}

Rect rectOf(Area area) {
    const Vec2 size{area.high - area.low};
    return {static_cast<float>(area.low.x), static_cast<float>(area.low.y), size.x, size.y};
}

/// Drawing is cut to the clip, if any, and to the area `within`, if any.
std::optional<Area> scissorFor(const std::optional<Rect>& clip, const std::optional<Area>& within) {
    if (!clip) return within;
    const Area clipped = areaOf(*clip);
    if (!within) return clipped;
    // If the two do not meet, `high` ends up below `low`. `Device::draw` skips an empty area, and
    // `scissorTo` raises negative sizes to zero.
    return Area{glm::max(clipped.low, within->low), glm::min(clipped.high, within->high)};
}

void scissorTo(const std::optional<Area>& area) {
    if (!area) return glDisable(GL_SCISSOR_TEST);
    // OpenGL refuses a negative width or height and would leave the previous scissor in force.
    const glm::ivec2 size = glm::max(area->high - area->low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area->low.x, area->low.y, size.x, size.y);
}

/// Premultiplied colours blended over what is there, for as long as it lives.
struct Blending {
    Blending() {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    // The scissor and the sampler are set anew by each draw, so whatever the last one left is
    // undone here; otherwise it would cut or filter what others draw next.
    ~Blending() {
        glBindSampler(0, 0);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }
    Blending(const Blending&) = delete;
    Blending& operator=(const Blending&) = delete;
};

GLuint makeSampler(GLint minifying, GLint magnifying) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minifying);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magnifying);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

}  // namespace

// Built on the first call of `device()`, which therefore needs a current graphics context.
struct SpriteBatch::Device {
    static constexpr std::initializer_list<gl::Attribute> fields{
        {2, GL_FLOAT, offsetof(Vertex, position)},
        {2, GL_FLOAT, offsetof(Vertex, uv)},
        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}};

    gl::Program plain{vertexShader, fragmentShader};
    gl::Program textured{vertexShader, fragmentShader, "#define TEXTURED\n"};
    gl::Program kept{vertexShader, fragmentShader, "#define KEPT\n"};
    gl::Triangles triangles{sizeof(Vertex), fields};
    gl::Triangles changedTriangles{sizeof(Vertex), fields};  ///< Those that reach what changed.
    gl::Triangles keptTiles{sizeof(Vertex), fields};
    // A sampler overrides the filtering and wrapping stored in the texture it is used with, so
    // pictures get these settings without being altered. Clamping keeps the opposite edge from
    // bleeding in at a picture's border.
    GLuint clamping = makeSampler(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    // The layer is as large as the screen and laid over it one to one; nearest filtering copies
    // its pixels unblurred.
    GLuint pixelForPixel = makeSampler(GL_NEAREST, GL_NEAREST);
    GlyphAtlas atlas;

    /// Where the processor fills pixels, filling is most of a frame, and the flat shapes over the 3D scene
    /// seldom change: they are kept on a picture of their own, which is laid over the scene, and only the
    /// tiles of it whose shapes changed are drawn again.
    std::unique_ptr<gl::Target> layer;
    KeptTiles tiles;

    /// What changed in this flush, and the triangles that reach it, by area.
    std::vector<Area> changed;
    // Runs parallel to `changed`: entry i holds the draws for area i, in drawing order.
    std::vector<std::vector<Change>> changes;

    // A run has a picture or glyphs but never both, since `polygon` passes no glyph flag and
    // `glyph` no texture. Glyphs are drawn with sampler 0, which leaves the atlas to its own
    // texture settings.
    void prepare(const gl::Image* picture, bool glyphs) const {
        (picture || glyphs ? textured : plain).use();
        if (picture) picture->bind();
        if (glyphs) atlas.bind();
        glBindSampler(0, picture ? clamping : 0);
    }

    void draw(const Change& change, const gl::Triangles& from) const {
        // Happens when a run's clip and the changed area do not overlap; leaving early saves the
        // state changes.
        if (change.scissor && change.scissor->isEmpty()) return;
        prepare(change.picture.get(), change.glyphs);
        scissorTo(change.scissor);
        from.draw(change.first, change.end - change.first);
    }

    /// Draws on the layer what changed. Drawn straight on the screen, it would blend with the scene in
    /// other steps, and differ by a shade from what the layer gives in later frames: a still screen would
    /// change after its first frame, and a tile that changes would show its edges against those kept.
    void redrawChanged() {
        if (changed.empty()) return;
        layer->bind();
        glClearColor(0, 0, 0, 0);
        for (std::size_t area = 0; area < changed.size(); ++area) {
            // `glClear` obeys the scissor, so only this area is wiped and its neighbours keep
            // their pixels. It must be set again for each area, because `draw` narrows it to the
            // clips of single runs.
            scissorTo(changed[area]);
            glClear(GL_COLOR_BUFFER_BIT);
            for (const Change& change : changes[area]) draw(change, changedTriangles);
        }
        // Recorded only after the drawing, when the layer really holds the new content. The screen
        // must then be bound again, as `showLayer` draws to whatever is bound.
        tiles.keep(changed);
        display::bindScreen();
    }

    /// Tells apart what two runs draw with.
    std::uint64_t looksOf(const Run& run) {
        // The serial number stands for the picture's content. For glyphs the count of atlas
        // clearings is mixed in, because after a clearing the same texture coordinates may show
        // another character; the added 1 keeps glyph runs apart from plain ones even before the
        // first clearing.
        std::uint64_t looks = run.texture ? uploads::imageOf(*run.texture).serial() : 0;
        looks = KeptTiles::mix(looks, run.glyphs ? static_cast<std::uint64_t>(atlas.clearings()) + 1 : 0);
        if (run.clip) {
            // The clip is rounded just as the scissor will be, so a move too small to shift a
            // pixel edge does not change this value.
            const Area clip = areaOf(*run.clip);
            looks = KeptTiles::mix(looks, std::bit_cast<std::uint64_t>(clip.low));
            looks = KeptTiles::mix(looks, std::bit_cast<std::uint64_t>(clip.high));
        }
        return looks;
    }

    // Runs before anything is drawn on the layer, and makes a new one when there is none yet or
    // the screen has changed size.
    void fitLayer() {
        const glm::ivec2 size{display::size()};
        if (!layer || layer->width != size.x || layer->height != size.y)
            layer = std::make_unique<gl::Target>(size.x, size.y, 1, true);
    }

    /// Lays the tiles that anything touched on the screen, each pixel as it is kept.
    void showLayer() {
        std::vector<Vertex> corners;
        std::vector<std::uint32_t> order;
        const Vec2 size{display::size()};
        const std::vector<Area> touched = tiles.touched();
        if (touched.empty()) return;
        for (const Area& area : touched) {
            const auto first = static_cast<std::uint32_t>(corners.size());
            for (const glm::ivec2 corner : {area.low, glm::ivec2{area.high.x, area.low.y}, area.high,
                                            glm::ivec2{area.low.x, area.high.y}}) {
                // The corner as a share of the screen serves twice: on a screen 1920 wide, x = 480
                // gives 0.25 as the texture coordinate and -0.5 as the position. Neither is
                // flipped, as both the layer and the screen count from the bottom left.
                const Vec2 share = Vec2{corner} / size;
                corners.push_back({share * 2.0f - 1.0f, share, {255, 255, 255, 255}});
            }
            order.insert(order.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        keptTiles.upload(std::as_bytes(std::span{corners}), order, GL_STREAM_DRAW);
        kept.use();
        layer->image.bind();
        glBindSampler(0, pixelForPixel);
        // The last redraw may have left a scissor on, which would cut the tiles laid down here.
        glDisable(GL_SCISSOR_TEST);
        keptTiles.draw();
    }
};

SpriteBatch::Device& SpriteBatch::device() {
    static Device one;
    return one;
}

void SpriteBatch::Shapes::clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    triangleBounds.clear();
}

SpriteBatch::Shapes& SpriteBatch::spareRoom() {
    // Never destroyed, so a batch that ends while the program shuts down can still hand its lists
    // back.
    static Shapes& room = *new Shapes;
    return room;
}

// Swapping leaves empty lists behind, so a second batch made while this one lives simply starts
// without reserved room.
SpriteBatch::SpriteBatch() { std::swap(shapes, spareRoom()); }

// Shapes that were not flushed are dropped, not drawn. Clearing keeps the vectors' capacity, which
// is what the next batch gains.
SpriteBatch::~SpriteBatch() {
    shapes.clear();
    std::swap(shapes, spareRoom());
}

void SpriteBatch::polygon(std::span<const Corner> corners, const Texture* texture) {
    add(corners, texture, false);
}

void SpriteBatch::glyph(const Font& font, char32_t character, Vec2 baseline, float size, Color color,
                        float outline) {
    // The raster depends on the size on screen, after the pen's scale, while the quad below stays
    // in the pen's units. An outline of 2 at size 40 and scale 1 is a share of 0.05; on the raster
    // of 76 that is 3.8 pixels, rounded up to 4.
    const int pixels = rasterSizeFor(size * pen.toScreen.scale());
    const float outlineShare = std::min(outline / size, 1.0f);
    const GlyphAtlas::Request request{&font, character, pixels,
                                      static_cast<int>(std::ceil(outlineShare * static_cast<float>(pixels)))};
    GlyphAtlas& atlas = device().atlas;
    const GlyphAtlas::Glyph* found = atlas.find(request);
    if (!found) {
        // The atlas is full. Quads collected so far point at places in it, so they must be drawn
        // before it is cleared. A glyph that cannot be had even from the empty atlas is left out.
        flush();
        atlas.clear();
        found = atlas.find(request);
        if (!found) return;
    }

    const auto corner = [&](float right, float up) {
        return Corner{baseline + (found->quad.corner() + found->quad.size() * Vec2{right, up}) * size, color,
                      found->uv.corner() + found->uv.size() * Vec2{right, 1 - up}};
    };
    // The vertical texture coordinate was turned round above, as the quad counts upwards and the
    // texture from its top.
    add(std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, nullptr, true);
}

void SpriteBatch::add(std::span<const Corner> corners, const Texture* texture, bool glyphs) {
    // Only the last run is compared. Joining an earlier one would save draws but put this shape
    // beneath those added in between.
    const bool continues = !shapes.runs.empty() && shapes.runs.back().texture == texture &&
                           shapes.runs.back().glyphs == glyphs && shapes.runs.back().clip == pen.clip;
    if (!continues) shapes.runs.push_back({texture, glyphs, pen.clip, shapes.indices.size()});

    // The polygon becomes a fan around its first corner, which is why it must be convex: four
    // corners give the triangles 0 1 2 and 0 2 3. Fewer than three corners add no triangle.
    const auto first = static_cast<std::uint32_t>(shapes.vertices.size());
    for (const Corner& corner : corners) shapes.vertices.push_back(vertexOf(corner));
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        shapes.indices.insert(shapes.indices.end(), {first, first + i - 1, first + i});
}

SpriteBatch::Vertex SpriteBatch::vertexOf(const Corner& corner) const {
    constexpr Vec3 luminance{0.3f, 0.59f, 0.11f};
    const Vec3 own = corner.color.rgb();
    // Greying comes before the tint, so a grey picture can still be coloured. Clamping comes after
    // it, so a tint above 1 brightens up to full white at most.
    const Vec3 rgb = glm::mix(own, Vec3{glm::dot(own, luminance)}, pen.greyness) * pen.tint.rgb();
    const float alpha = clamp01(corner.color.a * pen.tint.a);
    // Colour is multiplied by alpha here, as the blending expects. Adding 0.5 turns the cut to
    // whole bytes into rounding: white at alpha 0.5 gives 128 in all four channels.
    const glm::u8vec4 bytes{Vec4{glm::clamp(rgb, 0.0f, 1.0f) * alpha, alpha} * 255.0f + 0.5f};
    return {pen.toScreen(corner.position), corner.uv, {bytes.x, bytes.y, bytes.z, bytes.w}};
}

// A rectangle that merely touches an edge has no area in common and does not count. With a clip
// set, the test is against the clip alone.
bool SpriteBatch::shows(Rect rect) const {
    const Rect screen{0, 0, display::size().x, display::size().y};
    const Rect seen = overlap(pen.toScreen.bounds(rect), pen.clip.value_or(screen));
    return seen.width > 0 && seen.height > 0;
}

void SpriteBatch::flush() {
    if (shapes.runs.empty()) return;
    Device& gpu = device();
    display::bindScreen();
    const bool keeps = display::drawsInSoftware();
    // Plain shapes under all the rest, such as shades over the scene, are one blend a pixel: they are filled
    // again each frame, so that the layer lies only where there is more.
    const std::size_t beneath = keeps ? plainRunsFirst() : shapes.runs.size();
    // Must come before the positions are converted below, since the tiles are measured in pixels.
    // `noteChanged` must come after, because it uploads the converted vertices while still
    // comparing the pixel bounds stored here.
    if (beneath < shapes.runs.size()) noteTiles(beneath);
    const Vec2 halfScreen = display::size() / 2.0f;
    for (Vertex& vertex : shapes.vertices) vertex.position = vertex.position / halfScreen - 1.0f;
    gpu.triangles.upload(std::as_bytes(std::span{shapes.vertices}), shapes.indices, GL_STREAM_DRAW);

    {
        const Blending blending;
        for (std::size_t run = 0; run < beneath; ++run)
            gpu.draw(changeOf(run, std::nullopt, shapes.runs[run].firstIndex, endOf(run)), gpu.triangles);
        if (beneath < shapes.runs.size()) {
            gpu.fitLayer();
            noteChanged(beneath);
            gpu.redrawChanged();
            gpu.showLayer();
        }
    }
    shapes.clear();
}

std::size_t SpriteBatch::endOf(std::size_t run) const {
    return run + 1 < shapes.runs.size() ? shapes.runs[run + 1].firstIndex : shapes.indices.size();
}

// Stops at the first run with a texture or glyphs; plain runs after that one count among the rest,
// so that the order holds. If all are plain, the result is the number of runs and the layer is not
// used.
std::size_t SpriteBatch::plainRunsFirst() const {
    const auto plain =
        std::ranges::find_if(shapes.runs, [](const Run& run) { return run.texture || run.glyphs; });
    return static_cast<std::size_t>(plain - shapes.runs.begin());
}

void SpriteBatch::noteTiles(std::size_t firstRun) {
    Device& gpu = device();
    gpu.tiles.begin(glm::ivec2{display::size()});
    // One entry for each three indices, so `index / 3` finds a triangle's bounds. Those of the
    // runs before `firstRun` stay empty and are not read.
    shapes.triangleBounds.assign(shapes.indices.size() / 3, Rect{});
    for (std::size_t run = firstRun; run < shapes.runs.size(); ++run) {
        const std::uint64_t looks = gpu.looksOf(shapes.runs[run]);
        for (std::size_t index = shapes.runs[run].firstIndex; index + 2 < endOf(run); index += 3) {
            Vec2 low{std::numeric_limits<float>::max()};
            Vec2 high{std::numeric_limits<float>::lowest()};
            std::uint64_t shape = looks;
            for (std::size_t corner = index; corner < index + 3; ++corner) {
                const Vertex& vertex = shapes.vertices[shapes.indices[corner]];
                low = glm::min(low, vertex.position);
                high = glm::max(high, vertex.position);
                // The whole vertex goes into the hash: position, texture coordinates and colour
                // make five words. The cast stops compiling if `Vertex` changes size, so a new
                // field needs a new count here.
                for (const std::uint32_t word : std::bit_cast<std::array<std::uint32_t, 5>>(vertex))
                    shape = KeptTiles::mix(shape, word);
            }
            Rect& bounds = shapes.triangleBounds[index / 3];
            bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
            if (shapes.runs[run].clip) bounds = overlap(bounds, *shapes.runs[run].clip);
            // Triangles without area or wholly clipped away touch no tile, so changes in them
            // cause no redrawing.
            if (bounds.width > 0 && bounds.height > 0) gpu.tiles.add(bounds, shape);
        }
    }
}

void SpriteBatch::noteChanged(std::size_t firstRun) const {
    Device& gpu = device();
    gpu.changed = gpu.tiles.changed();
    gpu.changes.clear();

    // Only the triangles that reach a changed area are sent, so that the rasteriser sets up no others.
    std::vector<std::uint32_t> reaching;
    for (const Area& area : gpu.changed) {
        // Grown by one pixel so that rounding at the border cannot leave out a triangle that still
        // colours a pixel inside. The scissor cuts off what lies beyond the area.
        const Rect reach = grown(rectOf(area), Vec2{1});
        std::vector<Change>& changes = gpu.changes.emplace_back();
        for (std::size_t run = firstRun; run < shapes.runs.size(); ++run) {
            // The run's triangles for this area land in `reaching` one after another, so a single
            // range draws them. A triangle that reaches several areas is listed once for each.
            const std::size_t first = reaching.size();
            for (std::size_t index = shapes.runs[run].firstIndex; index + 2 < endOf(run); index += 3) {
                const Rect seen = overlap(shapes.triangleBounds[index / 3], reach);
                if (seen.width > 0 && seen.height > 0)
                    reaching.insert(reaching.end(),
                                    shapes.indices.begin() + static_cast<std::ptrdiff_t>(index),
                                    shapes.indices.begin() + static_cast<std::ptrdiff_t>(index + 3));
            }
            if (reaching.size() > first) changes.push_back(changeOf(run, area, first, reaching.size()));
        }
    }
    gpu.changedTriangles.upload(std::as_bytes(std::span{shapes.vertices}), reaching, GL_STREAM_DRAW);
}

SpriteBatch::Change SpriteBatch::changeOf(std::size_t run, const std::optional<Area>& within,
                                          std::size_t first, std::size_t end) const {
    const Texture* texture = shapes.runs[run].texture;
    std::shared_ptr<const gl::Image> picture;
    // The pointer leads to the image but shares ownership of the texture's uploaded data, so that
    // data stays alive as long as the `Change`.
    if (texture) picture = {texture->uploaded.data, &uploads::imageOf(*texture)};
    return {std::move(picture), shapes.runs[run].glyphs, scissorFor(shapes.runs[run].clip, within), first,
            end};
}

}  // namespace ridgerun

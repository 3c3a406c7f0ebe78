/*
 * Turns surfaces, sky and decals into GL draw calls. All three end in `send`, which picks a
 * program by its feature bits, fills the uniforms that vary from draw to draw, binds the picture
 * and sets the blend, depth and culling state. Uniforms that hold for the whole pass are filled
 * once per program, when the pass first uses it. The view, lighting and statistics are kept by
 * reference and must outlive the painter.
 */
#include "platform/render/pipeline/Painter.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "platform/render/pipeline/Shaders.h"
#include "platform/render/pipeline/Uploads.h"

namespace ridgerun {
namespace {

void setSwitch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Clamping the lamp's position to the box gives the box's nearest point, or the lamp itself when
// it is inside. A lamp 3 units off reaches with a range of 4, but not with a range of exactly 3.
bool reaches(const Lighting::Lamp& lamp, const Bounds& bounds) {
    return glm::distance(glm::clamp(lamp.position, bounds.min, bounds.max), lamp.position) < lamp.range;
}

/// A water's detail level is 100 when plain and 200 when it mirrors, and 50 more when it is see-through.
bool mirrors(const Material& water) { return water.reflection && water.number("detail", 200) >= 200; }

// The order is that of `waterSettings` in the fragment shader: reflection, shore line, alpha.
Vec3 waterSettingsOf(const Material& water) {
    return {water.number("_ReflectionIntensity", 0.3f), water.number("_ShoreLineIntensity", 4.8f),
            water.number("_Alpha", 1)};
}

}  // namespace

Painter::Painter(const View& view, const Lighting& lighting, render::Statistics& statistics)
    : view(view), lighting(lighting), statistics(statistics) {
    // Programs outlive painters, so each pass needs a number of its own. Counting starts at 1
    // because a new program has `preparedFor` at 0 and must not pass for prepared.
    static unsigned long passes = 0;
    pass = ++passes;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

Painter::~Painter() {
    // The last draw may have turned depth writes off, and `glClear` obeys that mask: a later clear
    // of the depth buffer would do nothing.
    glDepthMask(GL_TRUE);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
}

bool Painter::blends(const Material& material) {
    // Water takes its opacity from this setting alone; its colour's alpha has no say, as in the
    // shader.
    if (material.shader == Shader::water) return material.number("_Alpha", 1) < 1;
    return material.seeThrough() || material.color.a < 1;
}

void Painter::draw(const DrawList::Item& item, const Bounds& bounds) {
    send(*item.mesh, *item.material, item.pose, featuresOf(*item.material, bounds));
}

// The vertex shader puts the sky just short of the far plane, so the depth test keeps it only
// where nothing nearer was drawn.
void Painter::drawSky(const Sky& sky) {
    for (const Model::Part& part : sky.model->parts) {
        const Material& material = *part.material;
        send(part.mesh, material, Mat4{1}, feature::sky | (material.texture ? feature::textured : 0u));
    }
}

void Painter::drawDecal(const Mesh& mesh, const gl::Image& image) {
    static const Material decal = [] {
        Material material;
        material.blend = Blend::transparent;
        return material;
    }();
    // The decal's material has no texture, so `send` leaves this binding alone.
    image.bind();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull the decal towards the viewer, so that it wins the depth test against
    // the surface it lies on.
    glPolygonOffset(-1, -2);
    send(mesh, decal, Mat4{1}, feature::textured);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

unsigned Painter::featuresOf(const Material& material, const Bounds& bounds) const {
    const auto when = [](bool condition, unsigned features) { return condition ? features : 0; };
    const unsigned hazy = when(material.fogged, feature::hazy);
    if (material.shader == Shader::water)
        return hazy | feature::lit | feature::water | when(mirrors(material), feature::mirror);

    const bool lit = material.shader == Shader::lit;
    const bool lamplit =
        std::ranges::any_of(lighting.lamps, [&](const auto& lamp) { return reaches(lamp, bounds); });
    return hazy | when(lit, feature::lit) | when(lit && material.gloss > 0, feature::glossy) |
           when(lit && lamplit, feature::lamps) | when(material.texture != nullptr, feature::textured) |
           when(material.blend == Blend::cutout, feature::cutout) |
           when(material.blend == Blend::additive, feature::additive);
}

SurfaceProgram& Painter::use(unsigned features) {
    SurfaceProgram& program = SurfaceProgram::with(features);
    program.use();
    // The sky bit is compiled in, so a sky program never serves the world's surfaces, and one
    // `worldToClip` per program and pass is enough.
    if (program.preparedFor != pass)
        prepare(program, features & feature::sky ? view.skyToClip : view.worldToClip);
    program.preparedFor = pass;
    return program;
}

void Painter::prepare(const SurfaceProgram& program, const Mat4& worldToClip) const {
    const auto set = [&](const char* name, const auto& value) { gl::set(program.uniform(name), value); };
    const Sky& sky = *lighting.sky;
    set("worldToClip", worldToClip);
    set("eye", view.eye);
    set("towardsSun", lighting.towardsSun);
    set("sun", lighting.sun);
    set("nearLight", sky.nearLight.rgb());
    set("ambientSky", lighting.ambientSky);
    set("ambientGround", lighting.ambientGround);
    set("horizon", sky.horizon.rgb());
    set("glow", sky.glow.rgb());
    set("glowFrom", glm::normalize(sky.glowFrom));
    set("skyAbove", sky.middle.rgb());
    set("haze", Vec4(lighting.hazeDensity, sky.mist, sky.mistFloor, 1 / sky.mistHeight));
    set("screenAndTime", Vec3(1.f / view.pixels, render::drawnTime()));

    for (std::size_t index = 0; index < Lighting::maxLamps; ++index) {
        const Lighting::Lamp dark{.position = Vec3{0}, .range = 1, .color = Vec3{0}};
        const Lighting::Lamp& lamp = index < lighting.lamps.size() ? lighting.lamps[index] : dark;
        set(fmt::format("lampPlaces[{}]", index).c_str(), Vec4(lamp.position, 1 / lamp.range));
        set(fmt::format("lampColors[{}]", index).c_str(), lamp.color);
    }
}

void Painter::send(const Mesh& mesh, const Material& material, const Mat4& pose, unsigned features) {
    const SurfaceProgram& program = use(features);
    const glm::mat3 axes(pose);
    gl::set(program.model, pose);
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly:
    // where x is doubled, a normal's x is halved.
    gl::set(program.normalMatrix, Mat4(glm::transpose(glm::inverse(axes))));
    gl::set(program.tint, material.color.rgba());
    const float gloss = features & feature::glossy ? material.gloss : 0;
    gl::set(program.emissionAndGloss, Vec4(material.emission.rgb(), gloss));
    // One lamp within reach switches on all of the pass's lamps for this draw; the shader's
    // falloff makes the others add nothing.
    gl::set(program.lampCount, features & feature::lamps ? static_cast<int>(lighting.lamps.size()) : 0);
    const auto weightOf = [&](unsigned feature) { return features & feature ? 1.0f : 0.0f; };
    gl::set(program.shading,
            Vec3(weightOf(feature::lit), weightOf(feature::hazy), weightOf(feature::additive)));
    gl::set(program.tilingAndOffset, Vec4(material.tiling, material.offset));
    if (features & feature::water) gl::set(program.waterSettings, waterSettingsOf(material));

    if (features & feature::mirror)
        uploads::targetOf(*material.reflection).image.bind();
    else if (material.texture)
        gl::bind(*material.texture);

    const bool blending = blends(material);
    setSwitch(GL_BLEND, blending);
    glBlendFunc(GL_SRC_ALPHA, material.blend == Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // A surface that is only faded by its colour's alpha blends but still writes depth.
    glDepthMask(!material.seeThrough() && !(features & feature::sky));
    setSwitch(GL_CULL_FACE, !material.twoSided);
    // A pose with a negative determinant flips the winding, and so does an inverted view; together
    // they cancel out. With neither or both, clockwise is the front.
    glFrontFace(view.inverted == (glm::determinant(axes) < 0) ? GL_CW : GL_CCW);

    uploads::trianglesOf(mesh).draw();
    ++statistics.draws;
    statistics.triangles += mesh.triangleCount();
}

}  // namespace ridgerun

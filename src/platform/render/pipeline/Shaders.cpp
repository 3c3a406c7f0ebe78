/*
 * Holds the GLSL for every surface and builds its variants on demand. `with` strips the feature
 * bits that uniforms carry and looks the rest up in a map; on a miss, both sources are compiled
 * behind a block of defines. The vertex stage works out light, haze and highlights, and the
 * fragment stage joins them with the picture or the water's waves.
 */
#include "platform/render/pipeline/Shaders.h"

#include <fmt/format.h>

#include <array>
#include <map>

#include "platform/render/pipeline/Lighting.h"

namespace ridgerun {
namespace {

// A name's place is its bit's number in `feature`: TEXTURED is at index 4 because `textured` is 1
// << 4. Both lists must change together.
constexpr std::array featureNames{"LIT",    "GLOSSY",   "LAMPS", "HAZY",   "TEXTURED",
                                  "CUTOUT", "ADDITIVE", "WATER", "MIRROR", "SKY"};

/// The features that uniforms carry, so that they share a program with those that lack them.
constexpr unsigned carriedByUniforms =
    feature::glossy | feature::lamps | feature::lit | feature::hazy | feature::additive;

constexpr std::string_view vertexSource = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 worldToClip, model, normalMatrix;
uniform vec4 tint, emissionAndGloss, tilingAndOffset;
uniform vec3 eye, towardsSun, sun, nearLight, ambientSky, ambientGround;
uniform vec4 lampPlaces[MAX_LAMPS];  // xyz, and one over the range
uniform vec3 lampColors[MAX_LAMPS];
uniform int lampCount;  // those that reach this thing
uniform vec3 shading;  // lit, hazy and additive: 1 where the draw has the feature, else 0
uniform vec3 horizon, glow, glowFrom;
uniform vec4 haze;  // density, mist, the mist's floor, one over its height

out vec4 surface;
#if TEXTURED || WATER
out vec3 veil;  // what is added whatever the texture's colour
#endif
#if TEXTURED
out vec2 at;
#endif
#if WATER
out vec3 toEye;
out vec3 horizonAhead;
out float clarity;
#endif

vec3 lightOn(vec3 point, vec3 facing) {
    vec3 light = mix(ambientGround, ambientSky, facing.y * 0.5 + 0.5) + sun * max(dot(facing, towardsSun), 0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - point;
        float away = length(toLamp) + 0.001;
        float left = max(1.0 - away * lampPlaces[i].w, 0.0);
        light += lampColors[i] * left * left * max(dot(facing, toLamp) / away * 0.7 + 0.3, 0.0);
    }
    return light;
}

// The sky dome is coloured by the same rule, so that far scenery melts into it.
vec3 horizonTowards(vec3 direction) {
    float near = max(dot(direction, glowFrom), 0.0);
    return mix(horizon, glow, near * near * near * near);
}

void main() {
    vec3 point = (model * vec4(position, 1.0)).xyz;
    gl_Position = worldToClip * vec4(point, 1.0);
#if SKY
    gl_Position.z = gl_Position.w * 0.999999;
#endif
    float away = length(point - eye) + 0.001;
    vec3 sight = (point - eye) / away;
    vec4 base = color * tint;
    vec3 added = vec3(0.0);

    if (shading.x > 0.5) {
        vec3 facing = normalize(mat3(normalMatrix) * normal);
        float near = clamp(1.6 - away / 22.0, 0.0, 1.0) * (0.6 - 0.4 * dot(facing, sight));
        base.rgb *= lightOn(point, facing) + nearLight * near + emissionAndGloss.rgb;
        // Without gloss, this adds nothing.
        float highlight = pow(max(dot(facing, normalize(towardsSun - sight)), 0.0), 20.0);
        float rim = pow(1.0 - min(abs(dot(facing, sight)), 1.0), 3.0);
        added = emissionAndGloss.a * (sun * highlight + horizon * rim * 0.3);
    }

    float clear = 1.0;
    if (shading.y > 0.5) {
        float mist = haze.y * exp2(-max(point.y - haze.z, 0.0) * haze.w);
        clear = exp2(-max(away - 12.0, 0.0) * haze.x * (1.0 + mist));
        added *= clear;
        if (shading.z < 0.5) added += horizonTowards(sight) * (1.0 - clear);
    }

#if WATER
    surface = base;
    veil = added;
    toEye = eye - point;
    horizonAhead = horizonTowards(sight);
    clarity = clear;
#elif TEXTURED
    surface = vec4(base.rgb * clear, base.a);
    veil = added;
#else
    surface = vec4(base.rgb * clear + added, base.a);
#endif
#if TEXTURED
    at = uv * tilingAndOffset.xy + tilingAndOffset.zw;
#endif
}
)glsl";

// For water, `surface.a` is not opacity but marks the shore: the lower it is, the more foam. With
// a shore line of 4.8, an alpha of 0 gives a shore of 0.96 and a full crest on level water, while
// at 1 only heights above 0.86 foam. Opacity comes from `waterSettings.z`. Ripples weaken beyond
// 45 units, to half at 90. A flat view adds up to 0.5 to the reflection. Cutout tests the alpha
// after tint and texture are multiplied, so a faded tint also removes pixels.
constexpr std::string_view fragmentSource = R"glsl(
in vec4 surface;
#if TEXTURED || WATER
in vec3 veil;
#endif
#if TEXTURED
in vec2 at;
#endif
uniform sampler2D picture;
out vec4 pixel;

#if WATER
in vec3 toEye;
in vec3 horizonAhead;
in float clarity;
uniform vec3 eye, skyAbove;
uniform vec3 screenAndTime;  // one over the screen's size, and seconds
uniform vec3 waterSettings;  // reflection, shore line, alpha

// A cheap sine from -1 to 1, with a period of 1.
vec2 wave(vec2 phase) {
    vec2 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

vec4 water() {
    vec2 place = eye.xz - toEye.xz;
    float time = screenAndTime.z;
    float nearness = inversesqrt(dot(toEye, toEye));
    vec2 swell = wave(vec2(place.x * 0.071 + place.y * 0.053, place.x * 0.113 - place.y * 0.19) + time * vec2(0.11, -0.08));
    vec2 ripple = wave(place.y * vec2(0.37, 0.23) + swell * 0.3 + place.x * vec2(0.02, -0.045) + time * vec2(0.21, -0.16));
    float detail = min(nearness * 45.0, 1.0);  // far ripples are finer than a pixel
    float height = (ripple.x + ripple.y) * 0.5 * detail;

    float steepness = abs(toEye.y) * nearness;
#if MIRROR
    vec3 reflected = texture(picture, gl_FragCoord.xy * screenAndTime.xy + ripple * detail * vec2(0.006, 0.005)).rgb;
#else
    vec3 reflected = mix(horizonAhead, skyAbove, min(steepness * 3.0, 1.0));
#endif
    float glance = 1.0 - steepness;
    float mirroring = clamp(waterSettings.x + glance * glance * glance * 0.5 + height * 0.07, 0.0, 1.0);
    vec3 colour = mix(surface.rgb, reflected, mirroring);

    float shore = (1.0 - surface.a) * waterSettings.y * 0.2;
    float crest = clamp((height + shore * 1.5 - 0.86) * 9.0, 0.0, 1.0);
    colour += (horizonAhead - colour * 0.6) * crest * (0.2 + shore * 0.4);
    return vec4(colour * clarity + veil, waterSettings.z);
}
#endif

void main() {
#if WATER
    pixel = water();
#elif TEXTURED
    vec4 texel = texture(picture, at);
    pixel = vec4(texel.rgb * surface.rgb + veil, texel.a * surface.a);
#else
    pixel = surface;
#endif
#if CUTOUT
    if (pixel.a < 0.5) discard;
#endif
}
)glsl";

// Names that are off are still defined, as 0, because GLSL ES does not accept an undefined name in
// `#if`. For `textured | cutout`, TEXTURED and CUTOUT become 1 and WATER, MIRROR and SKY 0.
std::string definesFor(unsigned features) {
    std::string defines = fmt::format("#define MAX_LAMPS {}\n", Lighting::maxLamps);
    // Those that uniforms carry are named only to number the bits: the source never asks for them.
    for (std::size_t bit = 0; bit < featureNames.size(); ++bit) {
        if (!((carriedByUniforms >> bit) & 1))
            defines += fmt::format("#define {} {}\n", featureNames[bit], (features >> bit) & 1);
    }
    return defines;
}

}  // namespace

// The base class links the program before the members ask it for their uniforms' locations.
SurfaceProgram::SurfaceProgram(unsigned features)
    : Program(vertexSource, fragmentSource, definesFor(features)) {}

SurfaceProgram& SurfaceProgram::with(unsigned features) {
    // Never destroyed, so the programs last until the process ends. A map's entries do not move
    // when others are added, so references handed out earlier stay valid.
    static auto& compiled = *new std::map<unsigned, SurfaceProgram>;
    // `lit | hazy | textured` (25) and `lit | textured` (17) both become 16 and share one program.
    // The caller must therefore set the matching uniforms for each draw.
    features &= ~carriedByUniforms;
    // Builds the program in place, and only when the key is new. If compiling throws, no entry is
    // left behind and the next call tries again.
    return compiled.try_emplace(features, features).first->second;
}

}  // namespace ridgerun

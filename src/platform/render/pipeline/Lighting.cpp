/*
 * Condenses the current environment and the live lights into one snapshot for a viewer. The sky
 * gives the starting sun, ambient light and haze; the lights then replace the sun or add lamps,
 * cut to the nearest few.
 */
#include "platform/render/pipeline/Lighting.h"

#include <algorithm>

#include "platform/render/lighting/Environment.h"
#include "platform/render/lighting/Light.h"
#include "platform/scene/Object.h"

namespace ridgerun {

Lighting Lighting::around(Vec3 eye) {
    static const Sky plainSky;
    const Environment& scene = Environment::current();
    const Sky& sky = scene.sky ? *scene.sky : plainSky;
    // The reciprocals add up: a haze distance of 100 and a fog distance of 50 give 0.01 + 0.02 =
    // 0.03.
    Lighting lighting{.sky = &sky,
                      .towardsSun = directionOf(sky.lightFrom),
                      .sun = sky.light.rgb(),
                      .ambientSky = (scene.ambientSky * sky.shade).rgb(),
                      .ambientGround = (scene.ambientGround * sky.shade).rgb(),
                      .hazeDensity = 1 / sky.hazeDistance + (scene.fog ? 1 / scene.fogDistance : 0),
                      .lamps = {}};

    Light::live().forEach([&](const Light& light) {
        const Vec3 color = light.color.rgb() * light.intensity;
        if (light.kind == LightKind::sun) {
            // With several suns, the last one visited wins.
            lighting.towardsSun = -light.object().forward();
            lighting.sun = color;
        } else if (light.intensity > 0 && light.range > 0) {
            lighting.lamps.push_back({light.object().position(), light.range, color});
        }
    });
    // Sorting comes before the cut, so that the farthest lamps are the ones dropped.
    std::ranges::stable_sort(lighting.lamps, {},
                             [&](const Lamp& lamp) { return glm::distance(lamp.position, eye); });
    if (lighting.lamps.size() > maxLamps) lighting.lamps.resize(maxLamps);
    return lighting;
}

}  // namespace ridgerun

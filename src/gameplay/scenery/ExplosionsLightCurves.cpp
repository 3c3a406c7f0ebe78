/*
 * Plays a light's intensity along a curve after each enabling. Creation fetches the light and
 * shows the curve's first value, enabling restarts the clock, and each update samples the curve by
 * elapsed time until the run is over.
 */
#include "gameplay/scenery/ExplosionsLightCurves.h"

#include "platform/render/lighting/Light.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<ExplosionsLightCurves> registration{"ExplosionsLightCurves"};

}  // namespace

void ExplosionsLightCurves::describe(Schema<ExplosionsLightCurves>& schema) {
    schema.field("LightCurve", &ExplosionsLightCurves::LightCurve)
        .field("GraphTimeMultiplier", &ExplosionsLightCurves::GraphTimeMultiplier)
        .field("GraphIntensityMultiplier", &ExplosionsLightCurves::GraphIntensityMultiplier)
        .field("canUpdate", &ExplosionsLightCurves::canUpdate)
        .field("startTime", &ExplosionsLightCurves::startTime)
        .field("lightSource", &ExplosionsLightCurves::lightSource);
}

void ExplosionsLightCurves::onCreate() {
    lightSource = object().get<Light>();
    lightSource->intensity = LightCurve.at(0);
}

void ExplosionsLightCurves::onEnable() {
    startTime = frame::time();
    canUpdate = true;
}

void ExplosionsLightCurves::onUpdate() {
    if (!canUpdate) return;
    const float elapsed = frame::time() - startTime;
    lightSource->intensity = LightCurve.at(elapsed / GraphTimeMultiplier) * GraphIntensityMultiplier;
    // Tested after the light is written, so the frame that reaches the end still counts: with a
    // length of 2, a frame at 2.1 seconds samples at 1.05 and is the last.
    canUpdate = elapsed < GraphTimeMultiplier;
}

}  // namespace ridgerun

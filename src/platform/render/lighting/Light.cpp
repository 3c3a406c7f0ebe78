/*
 * Registers the light component, ties its four fields to their names in content and owns the
 * roster that lights join while enabled.
 */
#include "platform/render/lighting/Light.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Light> registration{"Light"};
PerLaunch<Roster<Light>> lights;

}  // namespace

void Light::describe(Schema<Light>& schema) {
    schema.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range);
}

Roster<Light>& Light::live() { return lights; }

}  // namespace ridgerun

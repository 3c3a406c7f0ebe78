/*
 * Checks the countdown on every update and lights exactly one of the two lamps.
 */
#include "gameplay/run/StartLight.h"

#include "gameplay/bike/BikeUpgrade.h"
#include "menus/Menu_Kovrin.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<StartLight> registration{"StartLight"};

}  // namespace

void StartLight::describe(Schema<StartLight>& schema) {
    schema.field("stop", &StartLight::stop).field("go", &StartLight::go);
}

void StartLight::onUpdate() {
    // Without a `BikeUpgrade` there is no count to wait for, so go is lit.
    const bool waits =
        Menu_Kovrin::IsMultiPlayer && BikeUpgrade::Instance && !BikeUpgrade::Instance->saidGo();
    stop->setActive(waits);
    go->setActive(!waits);
}

}  // namespace ridgerun

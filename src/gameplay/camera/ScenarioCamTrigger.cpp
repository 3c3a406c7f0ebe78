/*
 * Moves two scenery segments past each other along x as the main camera travels. Each update
 * measures how far the markers are ahead of the camera, then may place one segment 91 to either
 * side of the other. The start positions are recorded in onStart, which must have run before
 * ResetScenarios is of use.
 */
#include "gameplay/camera/ScenarioCamTrigger.h"

#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<ScenarioCamTrigger> registration{"ScenarioCamTrigger"};
const Registration<ScenarioTrigger> marker{"ScenarioTrigger"};

constexpr float ahead = 91;
constexpr float behind = -ahead;

// Sets x from the other segment and keeps this one's own height and depth.
void put(Object& segment, float side, const Object& other) {
    Vec3 place = segment.position();
    place.x = other.position().x + side;
    segment.setPosition(place);
}

}  // namespace

void ScenarioCamTrigger::describe(Schema<ScenarioCamTrigger>& schema) {
    schema.field("scenario1", &ScenarioCamTrigger::scenario1)
        .field("scenario2", &ScenarioCamTrigger::scenario2)
        .field("scenario1Trigger", &ScenarioCamTrigger::scenario1Trigger)
        .field("scenario2Trigger", &ScenarioCamTrigger::scenario2Trigger)
        .field("defference1", &ScenarioCamTrigger::defference1)
        .field("defference2", &ScenarioCamTrigger::defference2)
        .field("me", &me)
        .field("scen1StartPos", &ScenarioCamTrigger::scen1StartPos)
        .field("scen2StartPos", &ScenarioCamTrigger::scen2StartPos)
        .operation("ResetScenarios", &ScenarioCamTrigger::ResetScenarios);
}

void ScenarioCamTrigger::onStart() {
    me = this;
    scen1StartPos = scenario1->position();
    scen2StartPos = scenario2->position();
    log::debug("scen1StartPos{}", toText(scen1StartPos));
    log::debug("scen2StartPos{}", toText(scen2StartPos));
}

void ScenarioCamTrigger::onUpdate() {
    const float cameraX = Camera::main()->object().position().x;
    defference1 = scenario1Trigger->position().x - cameraX;
    defference2 = scenario2Trigger->position().x - cameraX;

    // Between 20 and 30 no test holds and nothing moves, so a camera hovering near one limit does
    // not throw scenario2 from side to side.
    if (defference1 > 30) put(*scenario2, behind, *scenario1);
    if (defference1 > 100) put(*scenario1, behind, *scenario2);
    if (defference1 < 20) put(*scenario2, ahead, *scenario1);
    // This relies on the line above having placed scenario2 first. At -90, scenario2 goes 91
    // beyond scenario1, and scenario1 then goes 91 beyond that, 182 from where it was.
    if (defference1 < -60) put(*scenario1, ahead, *scenario2);
}

void ScenarioCamTrigger::ResetScenarios() {
    scenario1->setPosition(scen1StartPos);
    scenario2->setPosition(scen2StartPos);
}

}  // namespace ridgerun

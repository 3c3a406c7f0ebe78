/*
 * Three small menu behaviours that share no state: a press that loads a level, two pieces of road
 * placed along z in each update, and a marker without code of its own.
 */
#include "menus/widgets/Trinkets.h"

#include "core/loading.h"
#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {

const Registration<OnMouseDownTest> starter{"OnMouseDownTest"};
const Registration<menuCartRide> roads{"menuCartRide"};
const Registration<CheckForActiveLvl_KN> marker{"CheckForActiveLvl_KN"};

constexpr float roadBegin = -3174.573f;
constexpr float roadEnd = 447.2114f;

}  // namespace

void OnMouseDownTest::onPointerDown() {
    log::debug("----= {}", object().name);
    loading::LoadTheLevel("1GamePlay");
}

void menuCartRide::describe(Schema<menuCartRide>& schema) {
    schema.field("mainRoad1", &menuCartRide::mainRoad1).field("mainRoad2", &menuCartRide::mainRoad2);
}

void menuCartRide::onUpdate() {
    const Vec3 first = mainRoad1->position();
    if (first.z < roadBegin) mainRoad1->setLocalPosition(first + zAxis);
    if (first.z >= roadEnd) mainRoad1->setLocalPosition({first.x, first.y, 0});

    // The position is read again after the step, so the piece returns to 0 in the same frame in
    // which it reaches the end. From z = 0 it gets to 447, still short of 447.2114, and the 448th
    // step takes it back.
    if (mainRoad2->position().z < roadEnd) mainRoad2->setLocalPosition(mainRoad2->position() + zAxis);
    if (mainRoad2->position().z >= roadEnd)
        mainRoad2->setLocalPosition({first.x, mainRoad2->position().y, 0});
}

void CheckForActiveLvl_KN::describe(Schema<CheckForActiveLvl_KN>& schema) {
    describeIdle(schema, {"chkForActLvls"});
}

}  // namespace ridgerun

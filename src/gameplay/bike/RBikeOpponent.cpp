/*
 * Rides the second bike by inputs handed in through PassJoyStickValues, which hold until the next
 * call replaces them. Each physics step poses, drives and caps it with the same TrialBike methods
 * as the player's bike. Regenerate waits in a routine and then calls respawnAt, which clears
 * isRegenerating and so allows the next one.
 */
#include "gameplay/bike/RBikeOpponent.h"

#include "gameplay/run/GameController.h"
#include "platform/physics2d/Body2D.h"
#include "platform/scene/Describe.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<RBikeOpponent> registration{"RBikeOpponent"};
}

void RBikeOpponent::describe(Schema<RBikeOpponent>& schema) {
    schema.inherit<TrialBike>()
        .field("PositionUpdated", &PositionUpdated)
        .field("oppPic", &RBikeOpponent::oppPic)
        .field("Speed_txt", &RBikeOpponent::Speed_txt)
        .field("_instance", &_instance)
        .operation("PassJoyStickValues", &RBikeOpponent::PassJoyStickValues)
        .operation("Regenerate", &RBikeOpponent::Regenerate);
    describeReading(schema, "Instance", [](RBikeOpponent&) { return Instance(); });
}

Ref<RBikeOpponent> RBikeOpponent::Instance() {
    // Searches the scene only while the stored reference is empty; later calls reuse it.
    if (!_instance) _instance = scene::findComponent<RBikeOpponent>();
    return _instance;
}

void RBikeOpponent::onCreate() {
    PositionUpdated = object().position();
    if (oppPic) oppPic->setActive(false);
}

void RBikeOpponent::onStart() {
    getReady();
    if (hasSavePoint()) object().parent()->setPosition(GameController::savepoint);
    startEngineSound();
}

void RBikeOpponent::onPhysicsStep() {
    poseRider();
    ride();
    if (Speed_txt) Speed_txt->text = fmt::format("Speed : {} : {}", body->velocity().x, _horizontal);
    capSpeed();
}

void RBikeOpponent::PassJoyStickValues(float horiz, float vert) {
    _horizontal = horiz;
    _vertical = vert;
}

void RBikeOpponent::Regenerate(Vec3 SafePoint) {
    // A call during the wait is dropped together with its point; the first point stands.
    if (!std::exchange(isRegenerating, true)) run(respawn(SafePoint));
}

Routine RBikeOpponent::respawn(Vec3 point) {
    co_await seconds(respawnSeconds);
    respawnAt(point);
}

}  // namespace ridgerun

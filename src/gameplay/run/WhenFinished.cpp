/*
 * Passes the finish event of `GameController` on to a binding set in the scene, for as long as
 * this object is enabled.
 */
#include "gameplay/run/WhenFinished.h"

#include "gameplay/run/GameController.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<WhenFinished> registration{"WhenFinished"};

}  // namespace

void WhenFinished::describe(Schema<WhenFinished>& schema) { schema.field("call", &WhenFinished::call); }

void WhenFinished::onEnable() { GameController::levelCompleteEvent.add({this, &WhenFinished::react}); }

// The event is static and outlives this object, so the handler must not stay behind.
void WhenFinished::onDisable() { GameController::levelCompleteEvent.remove({this, &WhenFinished::react}); }

}  // namespace ridgerun

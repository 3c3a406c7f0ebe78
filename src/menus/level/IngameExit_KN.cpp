/*
 * Carries out the answer to the exit question through `GameController`, with an instance call in
 * multiplayer and a static notice otherwise.
 */
#include "menus/level/IngameExit_KN.h"

#include "gameplay/run/GameController.h"
#include "menus/Menu_Kovrin.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<IngameExit_KN> registration{"IngameExit_KN"};

}  // namespace

void IngameExit_KN::describe(Schema<IngameExit_KN>& schema) {
    schema.operation("ExitYes", &IngameExit_KN::ExitYes).operation("ExitNo", &IngameExit_KN::ExitNo);
}

void IngameExit_KN::ExitYes() {
    // A finished run must not fail as well, so a late yes is dropped.
    if (GameController::isLevelCompleted) return;
    if (Menu_Kovrin::IsMultiPlayer) {
        GameController::Instance->LevelFailed();
    } else {
        GameController::NotifyLevelFail();
    }
}

}  // namespace ridgerun

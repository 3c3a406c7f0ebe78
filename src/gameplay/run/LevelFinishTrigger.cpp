/*
 * Turns the bike's contact with the finish into a completion notice for whichever controller runs
 * the level, built-in or user-made.
 */
#include "gameplay/run/LevelFinishTrigger.h"

#include "editor/LevelEditorController.h"
#include "editor/tutorial/Tutorialhelp.h"
#include "gameplay/bike/TrialBike.h"
#include "gameplay/run/GameController.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<LevelFinishTrigger> registration{"LevelFinishTrigger"};

}  // namespace

void LevelFinishTrigger::describe(Schema<LevelFinishTrigger>& schema) {
    schema.field("isEditor", &LevelFinishTrigger::isEditor);
}

void LevelFinishTrigger::onTriggerEnter2D(const Contact& contact) {
    // Other colliders are ignored, so one bike does not finish once for each of its parts.
    if (contact.other.name != "BikeCollisionBody") return;
    if (isEditor) return finishUserLevel();
    if (contact.other.tag != TrialBike::opponentTag && !GameController::isLevelCompleted) {
        GameController::NotifyLevelComplete(object().position());
    }
}

void LevelFinishTrigger::finishUserLevel() const {
    // The body may touch the line again after the finish. While the tutorial runs, crossing moves
    // it on a step and completes nothing.
    if (LevelEditorController::isLevelCompleted) return;
    if (Tutorialhelp::isRunning()) {
        Tutorialhelp::advance();
    } else {
        LevelEditorController::NotifyLevelComplete(object().position());
    }
}

}  // namespace ridgerun

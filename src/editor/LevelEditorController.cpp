/*
 * Turns a reported finish or failure of a test ride or user level into sounds, a score, panels and
 * the next mode or scene. Reports come in through static notify methods, which raise events that
 * the enabled object answers, so the reporter needs no reference to it. The flags for a finished
 * and a failed run are shared with GameController and outlive a single ride, so they are cleared
 * on enabling and again at each test ride. Finishing and stepping back can also save the edited
 * level.
 */
#include "editor/LevelEditorController.h"

#include "core/PlayerPrefManager.h"
#include "editor/EditorScenes.h"
#include "editor/MainView.h"
#include "editor/pages/SliderControlVertical.h"
#include "editor/pages/prevCreated.h"
#include "editor/pages/publishPop_KN.h"
#include "editor/store/LevelParser.h"
#include "editor/tutorial/Tutorialhelp.h"
#include "gameplay/run/GameController.h"
#include "menus/level/LevelFail_Kovrin.h"
#include "menus/level/Pause_Kovrin.h"
#include "platform/app/Application.h"
#include "platform/base/Random.h"
#include "platform/resources/Product.h"
#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {

const Registration<LevelEditorController> registration{"LevelEditorController"};

// Moves on only when levelboardopened is set and the current level is not behind the stored
// number. With 3 stored and level 3 finished, both the stored number and currentlevel_editor
// become 4; finishing level 2 again changes nothing. Clearing the flag keeps a second finish from
// counting until it is set again.
void advanceOnlineBoard() {
    using Board = SliderControlVertical;
    log::debug("editor complete.... {}", log::flag(Board::levelboardopened));
    const int played = PlayerPrefManager::getIntVal(PlayerPrefManager::Editor_levelsplayed, 1);
    if (Board::currentlevel_editor < played || !Board::levelboardopened) return;
    PlayerPrefManager::setIntVal(PlayerPrefManager::Editor_levelsplayed, Board::currentlevel_editor += 1);
    Board::levelboardopened = false;
}

}  // namespace

void LevelEditorController::describe(Schema<LevelEditorController>& schema) {
    schema.inherit<LevelRun>()
        .field("isLevelCompleted", &isLevelCompleted)
        .field("TotalScore", &TotalScore)
        .field("lcEffectsPos", &lcEffectsPos)
        .field("lvlFialScriptRef", &LevelEditorController::lvlFialScriptRef)
        .field("pauseScriptRef", &LevelEditorController::pauseScriptRef)
        .field("publishScriptRef", &LevelEditorController::publishScriptRef)
        .field("termsPage", &LevelEditorController::termsPage)
        .field("instance", &instance)
        .operation("NotifyLevelFail", &LevelEditorController::NotifyLevelFail)
        .operation("NotifyLevelComplete", &LevelEditorController::NotifyLevelComplete)
        .operation("levelFailed", &LevelEditorController::levelFailed)
        .operation("levelCompleted", &LevelEditorController::levelCompleted)
        .operation("DisplaySummary", &LevelEditorController::DisplaySummary)
        .operation("StopCamera", &LevelEditorController::StopCamera)
        .operation("Publish", &LevelEditorController::Publish)
        .operation("ShowPublish", &LevelEditorController::ShowPublish)
        .operation("OpenTerms", &LevelEditorController::OpenTerms)
        .operation("Continue_UserLevel", &LevelEditorController::Continue_UserLevel)
        .operation("CheckBack", &LevelEditorController::CheckBack);
    describeIdle(schema, {"moreGames"});
}

void LevelEditorController::NotifyLevelFail() {
    log::debug("Notifying level fail.. in level editor {}", scene::name());
    levelFailEvent.raise();
}

void LevelEditorController::NotifyLevelComplete(Vec3 position) {
    // Stored before the event is raised, because levelCompleted gets no argument and takes the
    // place of the celebration from here.
    lcEffectsPos = position;
    log::debug("pos to celebrate");
    levelCompleteEvent.raise();
}

void LevelEditorController::onEnable() {
    levelFailEvent.add({this, &LevelEditorController::levelFailed});
    levelCompleteEvent.add({this, &LevelEditorController::levelCompleted});
    MainView::IsTestingModeEvent.add({this, &LevelEditorController::beginTestRide});
    beginRun();
}

// The events are static and outlast this object, so each handler added in onEnable has to come off
// here, or a later raise would still call it.
void LevelEditorController::onDisable() {
    levelFailEvent.remove({this, &LevelEditorController::levelFailed});
    levelCompleteEvent.remove({this, &LevelEditorController::levelCompleted});
    MainView::IsTestingModeEvent.remove({this, &LevelEditorController::beginTestRide});
}

void LevelEditorController::beginRun() {
    isLevelCompleted = GameController::isLevelCompleted = GameController::isLevelFailed = false;
}

// Riding again does not enable the object anew, so the flags are cleared here as well. With
// isLevelCompleted left over from a finished ride, levelFailed would return at once and a tumble
// in the next ride would go unanswered.
void LevelEditorController::beginTestRide() {
    beginRun();
    // The save point of the last ride may have been moved or deleted since.
    GameController::savepoint = GameController::noSavePoint;
}

void LevelEditorController::onApplicationPause(bool) {
    // After a finish or a failure the pause panel stays away. The argument is not looked at, so
    // either value opens the panel.
    if (!isLevelCompleted && !GameController::isLevelFailed && pauseScriptRef) pauseScriptRef->Open();
}

void LevelEditorController::levelFailed() {
    // A tumble behind the finish takes nothing away.
    if (isLevelCompleted) return;
    log::debug("-- level failed");
    if (editorScenes::inUserLevel()) {
        lvlFialScriptRef->Open();
    } else {
        // This ends the ride at once, but isLevelFailed, set below, stays until the next beginRun,
        // so no pause panel opens during the editing in between.
        MainView::mee->gotoEditScene();
    }
    playFailSounds();
    GameController::isLevelFailed = true;
}

// DisplaySummary works from the stored total, so storeScore has to come first. StopCamera sets the
// flag that makes a later levelFailed do nothing.
void LevelEditorController::levelCompleted() {
    advanceOnlineBoard();
    TotalScore = storeScore();
    playFinishSounds();
    celebrate(lcEffectsPos);
    StopCamera();
    if (editorScenes::inUserLevel()) DisplaySummary();
    editorScenes::saveEditedLevel();
}

void LevelEditorController::DisplaySummary() {
    LvlScore = Random::shared().integer(100, 500);
    // With 250 drawn and 1000 stored, the last line reads 1250. The sum is made for display and is
    // not written back here.
    showSummary({fmt::format("Level Score :   {}", LvlScore), "FLips :    0",
                 fmt::format("Total Score :   {}", storedTotalScore() + LvlScore)});
}

void LevelEditorController::StopCamera() { isLevelCompleted = GameController::isLevelCompleted = true; }

void LevelEditorController::Publish() { LevelParser::mee->saveToServer(false); }

void LevelEditorController::ShowPublish(const std::string& code) {
    publishScriptRef->Open();
    publishScriptRef->ShowPublishedCode(code);
}

void LevelEditorController::OpenTerms() {
    if (product::host().empty()) return termsPage->setActive(true);
    application::openLink(product::host() + "/terms.html");
}

void LevelEditorController::Continue_UserLevel() { editorScenes::leaveForUserLevels(); }

// The cases are tried in order, and a wait in LevelParser blocks them all. With lvledit set, a
// level is saved even with no pieces, so deleting the last one is kept; a new level with none is
// not saved.
void LevelEditorController::CheckBack() {
    if (LevelParser::isWaiting()) return;
    if (MainView::mee && MainView::nowinTestMode) return MainView::mee->gotoEditScene();
    // A look at the empty editor leaves no draft behind, and nor does the tutorial.
    if (!Tutorialhelp::isRunning() && (prevCreated::lvledit || MainView::pieceCount() > 0))
        editorScenes::saveEditedLevel();
    Continue_UserLevel();
}

}  // namespace ridgerun

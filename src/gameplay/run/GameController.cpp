/*
 * Carries a built-in level from a crash or a finish to its outcome. Static notifiers raise static
 * events, which the enabled controller answers. A crash opens a timed offer: a rewarded video
 * hides it and loads the gameplay scene again, while the timer running out leads to the fail page
 * and a lower score for the next completion. A finish drops those pending calls, banks the score,
 * updates the unlocks, sets off the fireworks and only then fills the summary, which reads what
 * the earlier steps stored.
 */
#include "gameplay/run/GameController.h"

#include "core/PlayerPrefManager.h"
#include "core/StoreManager.h"
#include "core/loading.h"
#include "menus/Menu_Kovrin.h"
#include "menus/daily/DailyChallangePage_KN.h"
#include "menus/level/LevelComplte_Kovrin.h"
#include "menus/level/Levelfail.h"
#include "menus/selection/LevelSelection_Kovrin.h"
#include "menus/selection/SelectWorld_KN.h"
#include "platform/scene/Describe.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Picture.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<GameController> registration{"GameController"};

constexpr float offerSeconds = 5;
constexpr float failSoundsDelay = 5;
constexpr int failPenalty = 100;
constexpr int firstClearCoins = 2000;
constexpr int highestReportedScore = 100090;
constexpr Vec3 effectsOffset{0, -6, 0};

/// The selected level's place in the score tables, or the nearest that they have.
int scoreIndex() {
    // Levels count from 1 and the tables from 0: level 3 gives index 2. With 30 entries, level 0
    // gives 0 and level 45 gives 29, so the result can index both `fixedscores` and `levelscores`.
    return std::clamp<int>(LevelSelection_Kovrin::SelectedLevel, 1, GameController::fixedscores.size()) - 1;
}

/// The setting that counts the open levels of the selected world.
const char* unlockKey() {
    switch (*SelectWorld_KN::selectedWorld) {
    case 1: return PlayerPrefManager::levels_Wa_Unlocked;
    case 2: return PlayerPrefManager::levels_Wb_Unlocked;
    default: return PlayerPrefManager::levelsUnlocked;
    }
}

}  // namespace

void GameController::describe(Schema<GameController>& schema) {
    schema.inherit<LevelRun>()
        .field("levelFailRef", &GameController::levelFailRef)
        .field("prefailPg", &GameController::prefailPg)
        .field("ContimueTime_img", &GameController::ContimueTime_img)
        .field("Isadloaded", &GameController::Isadloaded)
        .field("savepoint", &savepoint)
        .field("starsCollected", &starsCollected)
        .field("isLevelFailed", &isLevelFailed)
        .field("isLevelCompleted", &isLevelCompleted)
        .field("IsFailedNow", &IsFailedNow)
        .field("levelscores", &levelscores)
        .field("TotalScore", &TotalScore)
        .field("WonedReward", &WonedReward)
        .field("Instance", &Instance)
        .field("lcEffectsPos", &lcEffectsPos)
        .operation("NotifyLevelFail", &GameController::NotifyLevelFail)
        .operation("NotifyLevelComplete", &GameController::NotifyLevelComplete)
        .operation("levelFailed", &GameController::levelFailed)
        .operation("watchVideoResume", &GameController::watchVideoResume)
        .operation("UpdateText", &GameController::UpdateText)
        .operation("MakeRealfail", &GameController::MakeRealfail)
        .operation("MakeFullFail", &GameController::MakeFullFail)
        .operation("StopeSounddds", &GameController::StopeSounddds)
        .operation("levelCompleted", &GameController::levelCompleted)
        .operation("UnlockNextLevel", &GameController::UnlockNextLevel)
        .operation("DisplaySummary", &GameController::DisplaySummary)
        .operation("StopCamera", &GameController::StopCamera)
        .operation("LevelFailed", &GameController::LevelFailed)
        .operation("moreGames", &GameController::moreGames);
    describeConstants(schema, {{"fixedscores", fixedscores}});
}

void GameController::NotifyLevelFail() {
    log::debug("Notifying level fail..");
    // Once the run counts as completed, be it by the finish, `StopCamera` or `LevelFailed`, a
    // crash opens no offer.
    if (!isLevelCompleted) levelFailEvent.raise();
}

void GameController::NotifyLevelComplete(Vec3 position) {
    // Set before the event is raised, because `levelCompleted` places the fireworks by it.
    lcEffectsPos = position + effectsOffset;
    log::debug("pos to celebrate");
    levelCompleteEvent.raise();
}

void GameController::onEnable() {
    levelFailEvent.add({this, &GameController::levelFailed});
    levelCompleteEvent.add({this, &GameController::levelCompleted});
    // Both flags are static and outlive the scene, so a new run has to clear them. `savepoint` and
    // `levelscores` are left as they are: a retry keeps its starting place and its lowered score.
    isLevelFailed = false;
    isLevelCompleted = false;
}

void GameController::onStart() {
    WonedReward = "0";
    Instance = this;
    IsFailedNow = false;
}

void GameController::onDisable() {
    // The events outlive this object, so what `onEnable` added must come off here.
    levelFailEvent.remove({this, &GameController::levelFailed});
    levelCompleteEvent.remove({this, &GameController::levelCompleted});
}

void GameController::levelFailed() {
    // Further crashes in the same scene neither restart the ring nor queue a second
    // `MakeRealfail`.
    if (IsFailedNow) return;
    IsFailedNow = true;
    prefailPg->setActive(true);
    tween::value(object(), 0, 1, {this, &GameController::UpdateText},
                 {.time = offerSeconds, .ease = Ease::linear});
    // Shares its duration with the ring, which is therefore full just as the offer ends.
    after(offerSeconds, &GameController::MakeRealfail);
}

void GameController::UpdateText(float value) { ContimueTime_img->fillAmount = value; }

void GameController::watchVideoResume() {
    Isadloaded = false;
    log::debug("<------Ad-----> ");
    // The hub owns the callback, because it may answer after this scene has gone.
    const auto onVideo = [self = Ref{this}](bool rewarded) {
        log::debug("Ad-----> {}", log::flag(rewarded));
        // Without the reward nothing is cancelled: the offer stays, and its timer still leads to
        // the fail page.
        if (!rewarded) return;
        if (self) self->acceptContinue();
        loading::LoadTheLevel("1GamePlay");
    };
    if (const auto& hub = AdManager::instance) hub->ShowRewardVideoWithCallback({hub.get(), onVideo});
    log::debug("<------Ad-----> {}", log::flag(Isadloaded));
}

// Raises the flag that turns a pending `MakeRealfail` into a mere reset, then hides both pages,
// since the reward may come when the fail page is already open.
void GameController::acceptContinue() {
    Isadloaded = true;
    hideFailPages();
}

void GameController::hideFailPages() {
    prefailPg->setActive(false);
    if (levelFailRef) levelFailRef->object().setActive(false);
}

void GameController::MakeRealfail() {
    if (!Isadloaded) MakeFullFail();
    Isadloaded = false;
}

void GameController::MakeFullFail() {
    log::debug("-- level failed {}", *LevelSelection_Kovrin::SelectedLevel);
    prefailPg->setActive(false);
    if (levelFailRef) levelFailRef->object().setActive(true);

    const int fullScore = fixedscores[scoreIndex()];
    int& score = (*levelscores)[scoreIndex()];
    // Each failure costs 100, down to half the full score. Level 1 is worth 1000, so five failures
    // bring it to 500, and a sixth would give 400 but is held at 500.
    score = std::clamp(score - failPenalty, fullScore / 2, fullScore);

    isLevelFailed = true;
    after(failSoundsDelay, &GameController::StopeSounddds);
}

void GameController::StopeSounddds() { playFailSounds(); }

void GameController::levelCompleted() {
    // Stands before both early returns, so a repeated or a multiplayer finish forgets the save
    // point as well.
    savepoint = noSavePoint;
    if (isLevelCompleted) return;
    playFinishSounds();
    isLevelCompleted = true;
    if (Menu_Kovrin::IsMultiPlayer) return;

    // A bike that rolls over the line during the continue offer has finished, and must not fail as well.
    cancelDelayedCalls();
    hideFailPages();

    log::debug("lvcompleted......");
    // Takes the score as failures left it and restores the table in one step: after two failures
    // in level 1, `LvlScore` becomes 800 and the entry 1000 again. It must come before
    // `storeScore`, which adds `LvlScore` to the stored total.
    LvlScore = std::exchange((*levelscores)[scoreIndex()], fixedscores[scoreIndex()]);
    TotalScore = storeScore();
    UnlockNextLevel();
    celebrate(lcEffectsPos);
    DisplaySummary();
}

// A daily challenge only sets the reward text here and leaves the count alone. Otherwise the level
// must equal the count: with 4 open, clearing level 4 pays 2000 and makes it 5, while replaying
// level 2 changes nothing and keeps the "0" from `onStart`.
void GameController::UnlockNextLevel() {
    int count = PlayerPrefManager::getIntVal(unlockKey(), 1);
    if (DailyChallangePage_KN::isDailyChalLevelPlaying) {
        WonedReward = std::to_string(LevelComplte_Kovrin::dailyChallengeCoins);
    } else if (count == LevelSelection_Kovrin::SelectedLevel) {
        WonedReward = std::to_string(firstClearCoins);
        StoreManager::AddCoins(firstClearCoins);
        ++count;
    }
    log::debug("lvl unlocked{}", count);
    PlayerPrefManager::setIntVal(PlayerPrefManager::levelsUnlocked, count);
    PlayerPrefManager::setIntVal(unlockKey(), count);
}

void GameController::DisplaySummary() {
    showSummary({std::to_string(LvlScore), *WonedReward, std::to_string(storedTotalScore())});
    // The page has already shown the stored total in full; the limit applies only to `TotalScore`
    // and to what is handed to the hub.
    TotalScore = std::clamp(*TotalScore, 0, highestReportedScore);
    if (AdManager::instance) {
        AdManager::instance->RunActions(AdManager::PageType::LC, LevelSelection_Kovrin::SelectedLevel,
                                        TotalScore);
    }
}

// Marks the run as completed without raising the event, so the finish line and later crashes are
// ignored.
void GameController::StopCamera() { isLevelCompleted = true; }

void GameController::LevelFailed() {
    savepoint = noSavePoint;
    // The sounds play once, even if the race was finished before the player leaves it.
    if (!isLevelCompleted) playFinishSounds();
    isLevelCompleted = true;
}

void GameController::moreGames() {
    if (AdManager::instance) AdManager::instance->ShowMoreGames();
}

}  // namespace ridgerun

/*
 * Drives the page shown after a finished level. Enabling it drops the save point and, after a
 * daily challenge, pays the reward and swaps the next button for the challenge's own object. The
 * buttons then lead back into the editor, to sharing or to a rewarded video, while moving on to
 * the next level comes from `LevelPage`.
 */
#include "menus/level/LevelComplte_Kovrin.h"

#include "core/StoreManager.h"
#include "editor/LevelEditorController.h"
#include "editor/MainView.h"
#include "gameplay/run/GameController.h"
#include "menus/daily/DailyChallangePage_KN.h"
#include "menus/daily/DailyChallengeTimer.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<LevelComplte_Kovrin> registration{"LevelComplte_Kovrin"};

constexpr std::size_t nextButton = 2;  ///< Among `objectsType2`.
constexpr Vec3 badgeStartSize{10};

}  // namespace

void LevelComplte_Kovrin::describe(Schema<LevelComplte_Kovrin>& schema) {
    schema.inherit<LevelPage>()
        .field("objectsType6", &LevelComplte_Kovrin::objectsType6)
        .field("dailyChallangeObject", &LevelComplte_Kovrin::dailyChallangeObject)
        .field("textToShow", &LevelComplte_Kovrin::textToShow)
        .field("BadgeNames", &LevelComplte_Kovrin::BadgeNames)
        .operation("NextLevel", &LevelComplte_Kovrin::NextLevel)
        .operation("RetryLevelEditor", &LevelComplte_Kovrin::RetryLevelEditor)
        .operation("Shareit", &LevelComplte_Kovrin::Shareit)
        .operation("watchCoins", &LevelComplte_Kovrin::watchCoins)
        .operation("Anim2", &LevelComplte_Kovrin::Anim2);
}

void LevelComplte_Kovrin::onEnable() {
    GameController::savepoint = GameController::noSavePoint;
    if (DailyChallangePage_KN::isDailyChalLevelPlaying) rewardDailyChallenge();
}

void LevelComplte_Kovrin::rewardDailyChallenge() {
    // `at` throws if the page was set up with fewer than three parts in `objectsType2`.
    objectsType2.at(nextButton)->setActive(false);
    dailyChallangeObject->setActive(true);
    StoreManager::AddCoins(dailyChallengeCoins);
    // Clearing this flag makes the reward a single one: enabling the page again finds it false and
    // pays nothing. `SkipLevel_KN::isOffered` reads the same flag.
    DailyChallangePage_KN::isDailyChalLevelPlaying = false;
    DailyChallengeTimer::DailyChallangeActive = false;
}

void LevelComplte_Kovrin::Anim2() {
    showOneOf(BadgeNames, *textToShow);
    for (const Ref<Object>& part : objectsType6) part->setActive(true);
    // The parts start at size 10 and shrink into place, which gives the look of a stamp.
    growIn(objectsType6, {.time = 0.2f, .ease = Ease::easeInOutBack}, badgeStartSize);
}

void LevelComplte_Kovrin::RetryLevelEditor() {
    LevelEditorController::isLevelCompleted = false;
    MainView::mee->gotoEditScene();
    Close();
}

void LevelComplte_Kovrin::Shareit() {
    // Without an ad manager the button does nothing.
    if (AdManager::instance) AdManager::instance->FacebookShare(0);
}

void LevelComplte_Kovrin::watchCoins() { watchVideoForCoins(); }

}  // namespace ridgerun

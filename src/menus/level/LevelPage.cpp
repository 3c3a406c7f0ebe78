/*
 * Holds what the pages over a level share: showing and hiding, the ways out, the entrance
 * animation and the rewarded video. The ways out end in `loading::LoadTheLevel`, and what the next
 * scene must know is left in static state before that call.
 */
#include "menus/level/LevelPage.h"

#include "core/loading.h"
#include "editor/EditorScenes.h"
#include "gameplay/run/GameController.h"
#include "menus/AllMenuController_Kovrin.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

constexpr int videoCoins = 1000;

}  // namespace

void LevelPage::describe(Schema<LevelPage>& schema) {
    schema.inherit<AnimatedPage>()
        .operation("Open", &LevelPage::Open)
        .operation("Close", &LevelPage::Close)
        .operation("Replay", &LevelPage::Replay)
        .operation("GoHome", &LevelPage::GoHome);
}

void LevelPage::Open() { object().setActive(true); }

void LevelPage::Close() {
    object().setActive(false);
    // A page such as `Pause_Kovrin` sets the scale to 0, and nothing in `GoHome` sets it back.
    frame::setTimeScale(1);
}

void LevelPage::Replay() {
    Close();
    // A replay stays in the scene the run came from: the user level's scene or the built-in one.
    loading::LoadTheLevel(editorScenes::inUserLevel() ? editorScenes::userLevel : "1GamePlay");
}

void LevelPage::GoHome() { loading::LoadTheLevel("2GlidmorMenu"); }

void LevelPage::NextLevel() {
    // Set before the load, so that the menu can find which page to start with.
    AllMenuController_Kovrin::startwithPage = AllMenuController_Kovrin::levelSelection;
    GameController::starsCollected = 0;
    GoHome();
}

void LevelPage::enterWithButtons() {
    frame::setTimeScale(1);
    slideIn(objectsType1, {-val, 0}, {.time = 0.5f});
    // The delay equals the slide's 0.5 seconds, so the second list starts to grow as the first
    // arrives.
    growIn(objectsType2, {.time = 1, .delay = 0.5f, .stagger = 0.2f});
}

void LevelPage::showOneOf(const std::vector<std::string>& texts, Text& label) {
    label.text = texts.at(Random::shared().integer(0, static_cast<int>(texts.size())));
}

void LevelPage::watchVideoForCoins() {
    if (AdManager::instance) AdManager::instance->ShowRewardVideo(videoCoins, AdManager::RewardType::Coins);
}

}  // namespace ridgerun

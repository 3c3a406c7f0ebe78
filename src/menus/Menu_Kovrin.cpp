/*
 * Runs the main menu page: its staggered entrance, and the ways from it to the level selection and
 * the settings. Each way out calls Close before the next page opens, which also hides the 3D stage
 * and ends multiplayer mode. Achievements and leaderboards go to AdManager and are skipped when it
 * has no instance.
 */
#include "menus/Menu_Kovrin.h"

#include "menus/Settings_Kovrin.h"
#include "menus/level/LevelPage.h"
#include "menus/selection/LevelSelection_Kovrin.h"
#include "menus/selection/SelectWorld_KN.h"
#include "platform/render/Display.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Canvas.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<Menu_Kovrin> registration{"Menu_Kovrin"};

constexpr float offstageX = -1000;

}  // namespace

void Menu_Kovrin::describe(Schema<Menu_Kovrin>& schema) {
    schema.inherit<AnimatedPage>()
        .field("lvlSelection", &Menu_Kovrin::lvlSelection)
        .field("settingsRef", &Menu_Kovrin::settingsRef)
        .field("menuSet", &Menu_Kovrin::menuSet)
        .field("moveValue", &Menu_Kovrin::moveValue)
        .field("IsMultiPlayer", &Menu_Kovrin::IsMultiPlayer)
        .field("goingtoFail", &Menu_Kovrin::goingtoFail)
        .field("instance", &instance)
        .operation("Open", &Menu_Kovrin::Open)
        .operation("Close", &Menu_Kovrin::Close)
        .operation("isMenuOpen", &Menu_Kovrin::isMenuOpen)
        .operation("OpenLevelSelection", &Menu_Kovrin::OpenLevelSelection)
        .operation("OpenWorldSelection", &Menu_Kovrin::OpenWorldSelection)
        .operation("OpenSettings", &Menu_Kovrin::OpenSettings)
        .operation("showAchivs", &Menu_Kovrin::showAchivs)
        .operation("showLBs", &Menu_Kovrin::showLBs)
        .operation("watchvideo", &Menu_Kovrin::watchvideo);
    describeIdle(schema, {"checkAuthentication", "GotoScene", "OpenLogInPop", "SignInOrOut", "MoreGames",
                          "OpenUserLevels"});
    describeIdle<std::string>(schema, {"changeSignInSkin"});
}

// Two fifths of the screen height, turned from pixels into interface units. A height of 1080 with
// a scale factor of 2 gives 0.4 * 1080 / 2 = 216.
void Menu_Kovrin::onStart() { moveValue = 0.4f * display::size().y / Canvas::scaleFactor(); }

// The delay applies only to the growing parts; the two slides keep their own. Parts from the left
// start at 1, 1.2, 1.4 s and so on, while those of objectsType2 all start together at 1.3 s.
void Menu_Kovrin::Open(float delay) {
    log::debug("delay {}", delay);
    object().setActive(true);
    growIn(objectsType3, {.time = 0.5f, .delay = delay, .stagger = 1.8f, .ease = Ease::easeOutElastic});
    slideInFromX(objectsType1, offstageX, {.time = 0.2f, .delay = 1, .stagger = 0.2f});
    slideIn(objectsType2, {moveValue, 0}, {.time = 0.5f, .delay = 1.3f});
}

void Menu_Kovrin::Close() {
    menuSet->setActive(false);
    object().setActive(false);
    // Any way out through Close drops multiplayer mode, so code that wants it must set it
    // afterwards.
    IsMultiPlayer = false;
}

void Menu_Kovrin::OpenLevelSelection() {
    Close();
    lvlSelection->Open();
}

void Menu_Kovrin::OpenWorldSelection(bool) {
    // Set before the level page opens, as that page shows the selected world. The bool argument is
    // ignored.
    SelectWorld_KN::selectedWorld = 1;
    OpenLevelSelection();
}

void Menu_Kovrin::OpenSettings() {
    Close();
    settingsRef->Open();
}

void Menu_Kovrin::showAchivs() {
    if (AdManager::instance) AdManager::instance->ShowAchievements();
}

void Menu_Kovrin::showLBs() {
    if (AdManager::instance) AdManager::instance->ShowLeaderBoards();
}

void Menu_Kovrin::watchvideo() { LevelPage::watchVideoForCoins(); }

}  // namespace ridgerun

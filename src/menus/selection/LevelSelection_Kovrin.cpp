/*
 * Pages through the selected world's levels, showing the distance, difficulty, number and lock of
 * one at a time. Open jumps to the progress level through show, while NextClick and PrevClick go
 * through turnBy, which empties and refills the Play button. Both ways use goTo to set the level
 * and finish with Compledd, which brings back the number and the lock. OpenUpgrade hands an
 * unlocked level on in the static SelectedLevel.
 */
#include "menus/selection/LevelSelection_Kovrin.h"

#include <algorithm>

#include "core/PlayerPrefManager.h"
#include "gameplay/run/LevelsManager.h"
#include "menus/Menu_Kovrin.h"
#include "menus/daily/DailyChallangePage_KN.h"
#include "menus/selection/SelectWorld_KN.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {
const Registration<LevelSelection_Kovrin> registration{"LevelSelection_Kovrin"};
}

void LevelSelection_Kovrin::describe(Schema<LevelSelection_Kovrin>& schema) {
    schema.inherit<MenuPage>()
        .field("upgradeScriptRef", &LevelSelection_Kovrin::upgradeScriptRef)
        .field("worldSelectionRef", &LevelSelection_Kovrin::worldSelectionRef)
        .field("objs", &LevelSelection_Kovrin::objs)
        .field("LevelDistance", &LevelSelection_Kovrin::LevelDistance)
        .field("LvlStatus", &LevelSelection_Kovrin::LvlStatus)
        .field("tracksPerRaceWorld", &LevelSelection_Kovrin::tracksPerRaceWorld)
        .field("DistanceTxt", &LevelSelection_Kovrin::DistanceTxt)
        .field("lvlStatusTxt", &LevelSelection_Kovrin::lvlStatusTxt)
        .field("LevlNumb_txt", &LevelSelection_Kovrin::LevlNumb_txt)
        .field("PlayBtnn", &LevelSelection_Kovrin::PlayBtnn)
        .field("LockBtn", &LevelSelection_Kovrin::LockBtn)
        .field("nxtBtnns", &LevelSelection_Kovrin::nxtBtnns)
        .field("moveValue", &LevelSelection_Kovrin::moveValue)
        .field("SelectedLevel", &LevelSelection_Kovrin::SelectedLevel)
        .field("M_currentLevel", &LevelSelection_Kovrin::M_currentLevel)
        .field("mee", &mee)
        .operation("NextClick", &LevelSelection_Kovrin::NextClick)
        .operation("PrevClick", &LevelSelection_Kovrin::PrevClick)
        .operation("OpenUpgrade", &LevelSelection_Kovrin::OpenUpgrade)
        .operation("OpenWorldSelection", &LevelSelection_Kovrin::OpenWorldSelection)
        .operation("showrating", &LevelSelection_Kovrin::showrating)
        .operation("UpdateTxt", &LevelSelection_Kovrin::UpdateTxt)
        .operation("UpdateText", &LevelSelection_Kovrin::UpdateText)
        .operation("Compledd", &LevelSelection_Kovrin::Compledd);
}

int LevelSelection_Kovrin::progress() {
    // World 2 has its own counter; any other selected world reads the first one.
    const auto key = SelectWorld_KN::selectedWorld == 2 ? PlayerPrefManager::levels_Wb_Unlocked
                                                        : PlayerPrefManager::levels_Wa_Unlocked;
    // A stored 0 or negative number still leaves level 1 open.
    return std::max(1, PlayerPrefManager::getIntVal(key, 1));
}

void LevelSelection_Kovrin::onEnable() {
    // The first two groups slide in from opposite offsets, moveValue and -moveValue.
    slideIn(objectsType1, {0, moveValue}, {.time = 1});
    slideIn(objectsType2, {0, -moveValue}, {.time = 1});
    fadeIn(objectsType3, {.time = 0.5f});
    DailyChallangePage_KN::isDailyChalLevelPlaying = false;
}

void LevelSelection_Kovrin::Open() {
    for (const auto& part : objs) part->setActive(true);
    // Fills the Play button at once, whatever state an earlier page turn left it in.
    UpdateText(1);
    show(progress());
    if (AdManager::instance)
        AdManager::instance->RunActions(AdManager::PageType::LvlSelection, LevelsManager::levelToLoad, 0);
}

void LevelSelection_Kovrin::Close() {
    for (const auto& part : objs) part->setActive(false);
}

void LevelSelection_Kovrin::show(int level) {
    goTo(level);
    Compledd();
}

void LevelSelection_Kovrin::turnBy(int levels) {
    const Callback<float> fill{this, &LevelSelection_Kovrin::UpdateText};
    tween::value(object(), 1, 0, fill, {.time = 0.2f, .ease = Ease::linear});
    // The fill drops from 1 to 0 in 0.2, stays empty until 0.3 and is full again at 0.5, when
    // Compledd runs.
    tween::value(object(), 0, 1, fill,
                 {.time = 0.2f,
                  .delay = 0.3f,
                  .ease = Ease::linear,
                  .onComplete = {this, &LevelSelection_Kovrin::Compledd}});
    // Number and lock stay hidden until Compledd, whereas goTo changes the distance and difficulty
    // straight away.
    LevlNumb_txt->text.clear();
    LockBtn->setActive(false);
    goTo(M_currentLevel + levels);
}

void LevelSelection_Kovrin::goTo(int level) {
    // Keeps the pager within 1 to 15: a progress of 16, once all are cleared, shows level 15.
    M_currentLevel = std::clamp(level, 1, levelCount);
    nxtBtnns[0]->interactable = M_currentLevel > 1;
    nxtBtnns[1]->interactable = M_currentLevel < levelCount;
    UpdateTxt();
}

void LevelSelection_Kovrin::UpdateTxt() {
    log::debug("M_currentLevel {}", *M_currentLevel);
    // In a race world the tracks repeat: with 5 tracks, level 12 gives (12 - 1) % 5 = 1, the
    // second entry. The minimum of 1 prevents a remainder by zero. Otherwise the index is simply
    // the level minus 1.
    const int tracks = Menu_Kovrin::IsMultiPlayer ? std::max(1, tracksPerRaceWorld) : levelCount;
    const int track = (M_currentLevel - 1) % tracks;
    DistanceTxt->text = fmt::format("Distance : {} Mtrs", LevelDistance.at(track));
    lvlStatusTxt->text = "Difficulty : " + toText(LvlStatus.at(track));
}

void LevelSelection_Kovrin::UpdateText(float fill) { PlayBtnn->fillAmount = fill; }

void LevelSelection_Kovrin::Compledd() {
    LevlNumb_txt->text = toText(*M_currentLevel);
    // With progress 4, the lock appears from level 5 on.
    LockBtn->setActive(progress() < M_currentLevel);
}

void LevelSelection_Kovrin::OpenUpgrade() {
    log::debug("SelectedLevel {} stats {}", *M_currentLevel, progress());
    // The lock is hidden during a page turn, so this test is what keeps a locked level from being
    // opened then.
    if (progress() < M_currentLevel) return;
    // Set before the next page opens, so that it can read the choice. The tiles of the level strip
    // write to the same static.
    SelectedLevel = M_currentLevel;
    Close();
    upgradeScriptRef->Open();
}

void LevelSelection_Kovrin::OpenWorldSelection() {
    Close();
    worldSelectionRef->Open();
}

}  // namespace ridgerun

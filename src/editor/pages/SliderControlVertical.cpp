/*
 * Holds the online board and its rows. Level data arrives one `LVO` at a time: the board appends
 * it to its lists, and a row shows it and keeps the code. Both start a level by handing its code
 * to `LevelParser`. `mee` is set in `onStart`, so other classes can reach the board only after
 * that.
 */
#include "editor/pages/SliderControlVertical.h"

#include "editor/store/LevelParser.h"
#include "platform/scene/Describe.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<SliderControlVertical> board{"SliderControlVertical"};
const Registration<UserLevel_KN> row{"UserLevel_KN"};
}  // namespace

void SliderControlVertical::describe(Schema<SliderControlVertical>& schema) {
    schema.field("levelsloaded", &levelsloaded)
        .field("levelboardopened", &levelboardopened)
        .field("currentlevel_editor", &currentlevel_editor)
        .field("levelBoard", &SliderControlVertical::levelBoard)
        .field("dataErrorText", &SliderControlVertical::dataErrorText)
        .field("NUM", &SliderControlVertical::NUM)
        .field("loadingAnim", &SliderControlVertical::loadingAnim)
        .field("refObj", &SliderControlVertical::refObj)
        .field("levelObj", &SliderControlVertical::levelObj)
        .field("_scroller", &SliderControlVertical::_scroller)
        .field("_scrollerNew", &SliderControlVertical::_scrollerNew)
        .field("mee", &mee)
        .field("levelsCode", &SliderControlVertical::levelsCode)
        .field("CreatedPlayerName", &SliderControlVertical::CreatedPlayerName)
        .field("totalPlayes", &SliderControlVertical::totalPlayes)
        .field("minXLimit", &SliderControlVertical::minXLimit)
        .operation("createTiles", &SliderControlVertical::createTiles)
        .operation("ShowCreatedlevels", &SliderControlVertical::ShowCreatedlevels)
        .operation("SetScrolValToZero", &SliderControlVertical::SetScrolValToZero)
        .operation("posDelay", &SliderControlVertical::posDelay);
    // These operations are registered by name alone, with no method of this class behind them.
    describeIdle(schema, {"checkDataReadyForTiles", "clearTiles", "Create", "CreateDummyLevels",
                          "CreateExtraLevels", "CreateNewUserLevels", "refreshpage"});
    describeIdle<int>(schema, {"ShowLevelsList"});
    describeIdle<std::string_view>(schema, {"OpenLevel"});
}

// No tile is made here: the number is stored and logged, nothing more.
void SliderControlVertical::createTiles(int num) {
    NUM = num;
    log::debug("createTiles.. {}", num);
}

// The three lists grow together, so one index means the same level in all of them. Anything that
// adds or removes an entry must do so in each. `stars` is not kept.
void SliderControlVertical::CreatedLevelsData(const LVO& level) {
    levelsCode.push_back(level.levelname);
    CreatedPlayerName.push_back(level.uname);
    totalPlayes.push_back(level.played);
    levelsloaded = true;
}

// The code is read from the button's own text, so that text must hold the code and nothing else.
// Until the first level has been added, a press does nothing.
void SliderControlVertical::StartCreatedlevelGame(Object& button) {
    if (levelsloaded) LevelParser::mee->getLevelDataAt(button.getInTree<Text>(Among::all)->text, false);
}

void SliderControlVertical::ShowCreatedlevels() {
    loadingAnim->setActive(false);
    dataErrorText->text.clear();
    // The patterns lie two levels below their lists, so it is the grandparent that is switched.
    // Moving a pattern in the hierarchy would switch the wrong object.
    levelObj->parent()->parent()->setActive(true);
    refObj->parent()->parent()->setActive(false);
}

void SliderControlVertical::SetScrolValToZero() {
    _scroller->setValue(0);
    _scrollerNew->setValue(0);
}

// Despite its name, `minXLimit` is passed as y; x and z are fixed at 0 and 10.
void SliderControlVertical::posDelay() { object().setPosition({0, minXLimit, 10}); }

void UserLevel_KN::describe(Schema<UserLevel_KN>& schema) {
    schema.field("Name", &UserLevel_KN::Name)
        .field("Code", &UserLevel_KN::Code)
        .field("totalPlays", &UserLevel_KN::totalPlays)
        .field("tick", &UserLevel_KN::tick)
        .field("levelNameString", &UserLevel_KN::levelNameString)
        .operation("LoadThisLevel", &UserLevel_KN::LoadThisLevel);
}

// `levelNameString` keeps the code for `LoadThisLevel`, which therefore doesn't depend on the text
// shown. A `played` of "111" is displayed as "Plays   111".
void UserLevel_KN::TimeMsg(const LVO& level) {
    Code->text = levelNameString = level.levelname;
    Name->text = level.uname;
    totalPlays->text = "Plays   " + level.played;
    // The setting is searched as one string, so a code counts as played wherever it occurs in it.
    // The tick is only switched on here, never off.
    if (strings::contains(SettingsStore::getString("iplayedtheselevels"), level.levelname))
        tick->setActive(true);
}

void UserLevel_KN::LoadThisLevel() { LevelParser::mee->getLevelDataAt(levelNameString, false); }

}  // namespace ridgerun

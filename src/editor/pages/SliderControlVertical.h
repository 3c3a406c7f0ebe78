#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScrollBar;
class Text;

/// One level of the online board.
struct LVO {
    std::string uname = "dummyUname";
    std::string levelname = "dummyLeveName";  ///< Its code.
    int stars = 5;
    std::string played = "111";
};

/// The board of other players' levels. The server lists none, so no page offers it.
class SliderControlVertical final : public Behaviour {
public:
    static void describe(Schema<SliderControlVertical>& schema);

    static inline Ref<SliderControlVertical> mee;
    static inline PerLaunch<bool> levelsloaded;
    static inline PerLaunch<bool> levelboardopened;
    static inline PerLaunch<int> currentlevel_editor;

    /// Notes the row at which a page is to begin.
    void createTiles(int num);
    void CreatedLevelsData(const LVO& level);
    /// Plays the level whose code the button shows, once there are levels.
    void StartCreatedlevelGame(Object& button);
    /// Turns from the list of all levels to that of the created ones.
    void ShowCreatedlevels();
    void SetScrolValToZero();
    void posDelay();

    Ref<Object> levelBoard;
    Ref<Text> dataErrorText;

private:
    void onStart() override { mee = this; }

    int NUM = 0;
    std::vector<std::string> levelsCode, CreatedPlayerName, totalPlayes;  ///< One of each for a level.
    Ref<Object> loadingAnim;
    Ref<Object> refObj;    ///< The pattern of a row of all levels, two below the top of its list,
    Ref<Object> levelObj;  ///< and that of the created ones.
    Ref<ScrollBar> _scroller;
    Ref<ScrollBar> _scrollerNew;
    float minXLimit = 0;  ///< The height at which `posDelay` puts the board.
};

/// One row of the online board.
class UserLevel_KN final : public Behaviour {
public:
    static void describe(Schema<UserLevel_KN>& schema);

    /// Fills the row.
    void TimeMsg(const LVO& level);
    void LoadThisLevel();

private:
    Ref<Text> Name;
    Ref<Text> Code;
    Ref<Text> totalPlays;
    Ref<Object> tick;  ///< Marks a level that has been played.
    std::string levelNameString;
};

}  // namespace ridgerun

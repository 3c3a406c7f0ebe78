#pragma once

#include <array>

#include "menus/MenuPage.h"

namespace ridgerun {

class Button;
class Panel;
class Text;

/// The level page: a pager through the selected world's levels, of which those beyond its progress are
/// locked.
class LevelSelection_Kovrin final : public MenuPage {
public:
    enum class levelStatus { easy, medium, hard, challenging };
    friend constexpr std::string_view namesOf(levelStatus) { return "easy medium hard challenging"; }
    static constexpr int levelCount = 15;

    static void describe(Schema<LevelSelection_Kovrin>& schema);
    /// The selected world's highest open level; one more than `levelCount` once all are cleared.
    static int progress();

    void Open() override;
    void Close() override;
    void NextClick() { turnBy(1); }
    void PrevClick() { turnBy(-1); }
    /// Goes straight to a level, without the pager's animation.
    void show(int level);
    /// The Play button.
    void OpenUpgrade();
    void OpenWorldSelection();
    void showrating() { log::debug("showrate"); }

    static inline Ref<LevelSelection_Kovrin> mee;
    static inline PerLaunch<int> SelectedLevel;      ///< Counted from 1; 0 until one is chosen.
    static inline PerLaunch<int> M_currentLevel{1};  ///< The level that the pager shows.

private:
    void onStart() override { mee = this; }
    void onEnable() override;

    void turnBy(int levels);
    void goTo(int level);
    void UpdateTxt();
    void UpdateText(float fill);
    /// The pager has come to rest: its number and lock show again.
    void Compledd();

    Ref<MenuPage> upgradeScriptRef;
    Ref<MenuPage> worldSelectionRef;
    Parts objs;
    std::array<int, levelCount> LevelDistance{};  ///< In metres.
    std::array<levelStatus, levelCount> LvlStatus{};
    int tracksPerRaceWorld = levelCount;  ///< A race world repeats so many tracks to fill its levels.
    Ref<Text> DistanceTxt, lvlStatusTxt, LevlNumb_txt;
    Ref<Panel> PlayBtnn;
    Ref<Object> LockBtn;
    std::array<Ref<Button>, 2> nxtBtnns;  ///< Previous, next.
    float moveValue = 100;
};

}  // namespace ridgerun

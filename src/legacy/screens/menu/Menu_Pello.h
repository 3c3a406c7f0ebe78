#pragma once

#include <string>

#include "core/fit/FixItFit.h"
#include "platform/gui/Gui.h"

namespace ridgerun {

class ScreenText;

/// The controller of the older menu. It slides the pages on and off the screen, where no tap can reach them,
/// fits the textures below it, draws the cash counter and decides whether the daily challenge is open.
class Menu_Pello final : public FixItFit {
public:
    static void describe(Schema<Menu_Pello>& schema);

    static inline Ref<Menu_Pello> mee;
    /// The counter's top edge is the screen's height over this, in whole pixels.
    static inline PerLaunch<int> morecoinposs;
    static inline PerLaunch<std::string> coinsformenu;  ///< What the counter shows.
    static inline PerLaunch<bool> InMenuActive;
    static inline PerLaunch<bool> InOptionsActive;
    static inline PerLaunch<bool> InUserlvlActive;
    static inline PerLaunch<bool> Inselectthemeactive;
    static inline PerLaunch<bool> downloadlvlactive;
    static inline PerLaunch<bool> canPlayChallenge;

    // "Up" brings a page in and "Down" takes it away.

    static void MenuUp();
    static void MenuDown();
    static void OptionsUp();
    static void OptionsDown();
    static void levelSelectionUp();
    static void levelSelectionDown();
    static void userlvlUp();
    static void userlvlDown();
    static void upgradePageUp();
    static void upgradePageDown();
    static void storePageUp();
    static void storePageDown();
    static void settingsPageUp();
    static void settingsPageDown();
    static void DailychallangeUp();
    static void DailychallangeDown();
    static void DownloadlvlUp();
    static void DownloadlvlDown();
    static void CreatelvlUp();
    static void CreatelvlDown();
    static void SelectthemeUp();
    static void SelectthemeDown();

    /// The challenge opens on another day of the month, from the hour at which it was last played.
    void validateDailyChallange();
    /// Notes the present as the last play of the challenge.
    void StoreTheTimings();

private:
    void onStart() override;
    void onGui() override;

    void openFirstPage();
    void Late();
    void Late1();
    void Userlvlout() { userlvlDown(); }
    void calculateRemainingTime();

    static inline Ref<Object> Slidercontrol;  ///< The online board; may be empty.

    GuiStyle moreCoins;
    int remainingTime = 23;  ///< In whole hours.
    int remainingMinutes = 60;
    int remainingDay = 1;
    int dailyTime = 0;  ///< The hour at which the challenge was last played.
    Ref<ScreenText> dailyTimerText;
};

}  // namespace ridgerun

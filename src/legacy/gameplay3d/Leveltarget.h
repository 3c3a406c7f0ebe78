#pragma once

#include <memory>
#include <vector>

#include "platform/gui/Gui.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

class AudioClip;

/// The controller of an older level: its music, clock and pause menu, the buttons of its fail screen, and
/// the hints of the first level.
class Leveltarget final : public Behaviour {
public:
    static void describe(Schema<Leveltarget>& schema);
    static void ResetTimer();
    /// Brings `restSeconds` and its rounded twin up to date, and gives what the clock reads.
    static std::string readClock(float secondsAllowed);

    static inline Ref<Object> Levelfailobj;
    static inline PerLaunch<bool> isreset;   ///< Restart the level from its start.
    static inline PerLaunch<bool> ispaused;  ///< The pause menu or the fail screen is up.
    static inline PerLaunch<int> Scoretoassign;
    static inline PerLaunch<int> Timetoassign;   ///< The target time in seconds.
    static inline PerLaunch<bool> isboost;       ///< The boost hint is due.
    static inline PerLaunch<int> count;          ///< Which control hint shows.
    static inline PerLaunch<bool> skipIt;        ///< The next intro is skipped.
    static inline PerLaunch<float> startTime;    ///< The game time at which the clock started.
    static inline PerLaunch<float> restSeconds;  ///< Negative once the clock has passed zero.
    static inline PerLaunch<int> roundedRestSeconds;

    /// Plays the finish jingle in place of the music.
    void Changeclip();
    /// Stops time and sound.
    void Pause();
    void clickcontrol(Vec2 pos);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onGui() override;

    void showHints();
    /// P and the back key pause and resume, as the pause button and the menu's continue button do.
    void readKeys();
    bool canPause() const;
    void openPauseMenu();
    void closePauseMenu();
    void showClock(float screenWidth);

    Ref<Object> Pausesetup;
    int Score = 0;
    int Targettime = 0;
    std::vector<std::shared_ptr<AudioClip>> Audiosounds;  ///< The second is the finish jingle.
    float countDownSeconds = 0;                           ///< At 0 the clock shows the time taken.
    std::string text;                                     ///< What the clock reads.
    std::shared_ptr<Texture> pausetex;
    GuiStyle style;    ///< Of the pause button.
    GuiStyle myStyle;  ///< Of the clock.
    int hintsPassed = 0;
    bool isPauseMenuOpen = false;
};

}  // namespace ridgerun

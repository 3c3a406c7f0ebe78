#pragma once

#include <array>
#include <string>

#include "gameplay/run/LevelRun.h"

namespace ridgerun {

class Levelfail;
class Picture;

/// Runs a built-in level. A crash leads to the continue offer and from there to the fail page; the finish
/// leads to score, unlock and the result page. In a multiplayer world the finish only plays its sounds.
class GameController final : public LevelRun {
public:
    using LevelFail = Callback<>;
    using LevelComplete = Callback<>;
    using Scores = std::array<int, 30>;

    static constexpr Vec3 noSavePoint{1, 1, 1};
    /// What each level is worth, by its index.
    static constexpr Scores fixedscores = [] {
        Scores scores{};
        for (int i = 0; i < std::ssize(scores); ++i) scores[i] = 1000 + 500 * i;
        return scores;
    }();

    static void describe(Schema<GameController>& schema);

    static void NotifyLevelFail();
    static void NotifyLevelComplete(Vec3 position);

    static inline Ref<GameController> Instance;
    static inline Event<> levelFailEvent;
    static inline Event<> levelCompleteEvent;

    /// Where the bike starts when the level is loaded again.
    static inline PerLaunch<Vec3> savepoint{noSavePoint};
    static inline PerLaunch<int> starsCollected;
    static inline PerLaunch<bool> isLevelFailed;
    static inline PerLaunch<bool> isLevelCompleted;  ///< Also after leaving a multiplayer race.
    static inline PerLaunch<bool> IsFailedNow;       ///< The continue offer was made in this scene.
    /// What the next completion of each level earns: failures lower it until then.
    static inline PerLaunch<Scores> levelscores{fixedscores};
    static inline PerLaunch<int> TotalScore;

    /// Opens the continue offer, once in a scene.
    void levelFailed();
    /// The offer's button: a video buys another try from the last save point.
    void watchVideoResume();
    void UpdateText(float value);  ///< Fills the offer's ring.
    void MakeRealfail();           ///< The offer has run out.
    void MakeFullFail();
    void StopeSounddds();

    void levelCompleted();
    /// Pays for the first clear of the highest open level, and opens the next.
    void UnlockNextLevel();
    void DisplaySummary();
    void StopCamera();

    /// Not a failure: the player leaves a multiplayer race.
    void LevelFailed();
    void moreGames();

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void acceptContinue();
    void hideFailPages();

    static inline PerLaunch<std::string> WonedReward{"0"};
    static inline PerLaunch<Vec3> lcEffectsPos;

    Ref<Levelfail> levelFailRef;
    Ref<Object> prefailPg;  ///< The continue offer.
    Ref<Picture> ContimueTime_img;
    bool Isadloaded = false;  ///< The video was watched to its reward.
};

}  // namespace ridgerun

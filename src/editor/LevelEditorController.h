#pragma once

#include <string>

#include "gameplay/run/LevelRun.h"

namespace ridgerun {

class LevelFail_Kovrin;
class Pause_Kovrin;
class publishPop_KN;

/// The run of a test ride in the editor, or of a user level. It has no continue offer, unlock or coins: a
/// failed test ride goes back to editing, and a finished one saves the level.
class LevelEditorController final : public LevelRun {
public:
    using LevelFail = Callback<>;
    using LevelComplete = Callback<>;

    static void describe(Schema<LevelEditorController>& schema);

    static inline Ref<LevelEditorController> instance;
    static inline Event<> levelFailEvent;
    static inline Event<> levelCompleteEvent;
    static inline PerLaunch<bool> isLevelCompleted;
    static inline PerLaunch<int> TotalScore;
    static inline PerLaunch<Vec3> lcEffectsPos;

    static void NotifyLevelFail();
    static void NotifyLevelComplete(Vec3 position);

    void levelFailed();
    void levelCompleted();
    /// Shows a score that is drawn by lot and not kept.
    void DisplaySummary();
    /// Ends the run, for the camera and the bike too.
    void StopCamera();

    void Publish();
    void ShowPublish(const std::string& code);
    /// In the browser, or with no host on a page of the scene.
    void OpenTerms();

    /// Leaves for the menu's user-level page.
    void Continue_UserLevel();
    /// One step back: from a test ride to editing, and from anywhere else to the user-level page.
    void CheckBack();

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { instance = this; }
    void onApplicationPause(bool paused) override;

    void beginRun();
    void beginTestRide();

    Ref<LevelFail_Kovrin> lvlFialScriptRef;  ///< The fail panel.
    Ref<Pause_Kovrin> pauseScriptRef;
    Ref<publishPop_KN> publishScriptRef;
    Ref<Object> termsPage;
};

}  // namespace ridgerun

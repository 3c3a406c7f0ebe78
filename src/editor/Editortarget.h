#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The pause button and panel of the editor and of user levels. In the editor a pause also saves the level.
class Editortarget final : public Behaviour {
public:
    static void describe(Schema<Editortarget>& schema);

    /// Also set during the editor's opening glide, to keep hands off the camera.
    static inline PerLaunch<bool> ispaused;
    static inline PerLaunch<float> startTime;

    /// Notes the game time in `startTime`.
    static void ResetTimer();

    void PauseGame();
    void continueGame();
    void GoHome();
    /// Swaps the camera's music for this object's own sound; the older finish asks for it.
    void Changeclip();
    /// Stops time and sound, with no panel.
    void Pause();
    void MovePauseBtnDown();
    void BackToPlace();

private:
    void onStart() override;
    void ShowPauseButton();

    Ref<Object> PauseObject;
    Ref<Object> pauseBtn;
    Vec3 pauseOrgPos{};
};

}  // namespace ridgerun

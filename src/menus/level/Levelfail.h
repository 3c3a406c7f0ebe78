#pragma once

#include "menus/AnimatedPage.h"

namespace ridgerun {

class Camera;
class LevelFail_Kovrin;

/// The fail page of the built-in levels. It stands in the scene before a camera of its own, and its buttons
/// are 3D colliders named "Home", "Levelreplay" and "watchcoins".
class Levelfail final : public AnimatedPage {
public:
    static void describe(Schema<Levelfail>& schema);

private:
    void onEnable() override;
    void onDisable() override { cancelDelayedCalls(); }
    void onUpdate() override;
    void reveal();
    void tap(Vec2 point);
    void leaveBy(const Ref<Object>& button);

    Ref<Object> Home;
    Ref<Object> Replay;
    Ref<Object> Bg;
    Ref<Camera> targetCamera;
    Ref<LevelFail_Kovrin> levelFail_KNRef;
    Ref<Object> pauseBtn;     ///< May be empty.
    Ref<Object> skipBtn;      ///< Shown with `Bg` where a skip is offered; may be empty.
    bool retryReady = false;  ///< Taps count; at first a thumb may still be hammering the riding buttons.
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A control of the overlay: it shows only in its own layout, and a button swells while it is pressed.
class JoyStickTest final : public Behaviour {
public:
    /// Chooses the joystick layout over the four buttons.
    static inline PerLaunch<bool> joystickActivated;

    static void describe(Schema<JoyStickTest>& schema);

    bool isJouStick = false;  ///< It belongs to the joystick layout.
    bool isNone = false;      ///< It belongs to both.

private:
    void onCreate() override;
    void onPointerDown() override;
    void onPointerUp() override;
};

}  // namespace ridgerun

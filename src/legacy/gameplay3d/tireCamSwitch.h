#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// On a wheel of the older bike: answers the triggers named "Booster", "Dynamite" and "savePoint". It has
/// nothing to do with the camera.
class tireCamSwitch final : public Behaviour {
public:
    static void describe(Schema<tireCamSwitch>& schema);

    static inline PerLaunch<bool> boosterEnable;  ///< A booster is pushing.
    static inline PerLaunch<bool> bombblasted;    ///< A blast is.
    static inline Ref<Object> objex;              ///< The blast's effect; may be empty.
    static inline PerLaunch<bool> savedPoint;
    static inline PerLaunch<Vec3> bikeposNew;  ///< The last save point passed.

private:
    void onStart() override;
    void onTriggerEnter3D(const Contact& contact) override;
    void onPhysicsStep() override;

    void blowUp(Vec3 where);
    // Each step of a push starts one of these, so a push that soon follows another is cut short.
    Routine delayToBooster();
    Routine bombblasted_a();

    Ref<Object> obj;  ///< The bike's frame.
    float boostValue = 0;
};

}  // namespace ridgerun

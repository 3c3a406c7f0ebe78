#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// On the older bike: answers the tagged zones that it enters.
class triggercheck final : public Behaviour {
public:
    static void describe(Schema<triggercheck>& schema);

    static inline PerLaunch<Vec3> savepos;      ///< The last checkpoint; zero stands for none.
    static inline PerLaunch<bool> istriggered;  ///< A "Trigger" zone was entered a moment ago.
    static inline PerLaunch<bool> islongview;   ///< A "Longtrigger" zone was.
    static inline PerLaunch<bool> isground;

    void Gotolevel1();

private:
    void onStart() override;
    void onTriggerEnter3D(const Contact& contact) override;
    void onCollisionStay3D(const Contact& contact) override;
    void onCollisionExit3D(const Contact& contact) override;

    void leaveHelpLevel();
    Routine waitactivetrigger(float sec);
    Routine waitforlongcam();
};

}  // namespace ridgerun

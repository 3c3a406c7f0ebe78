#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The trigger on the older rider's body. Nearly whatever it meets is a crash, other triggers included, so
/// a zone that is only meant for the bike must ignore the rider's layer.
class BodyTriggerCs final : public Behaviour {
public:
    static void describe(Schema<BodyTriggerCs>& schema);

    static inline Ref<BodyTriggerCs> mee;
    /// A test ride reached its end; body contacts are no crashes now.
    static inline PerLaunch<bool> EditorlevelComplete;
    static inline PerLaunch<bool> finish;                  ///< The rider entered the finish zone.
    static inline PerLaunch<bool> UserCreatedLevelComple;  ///< A user level reached its end.
    static inline PerLaunch<bool> Islevelcompleted;        ///< Either of the two reached its end.

    /// The button that leads out of the finished tutorial.
    void clickcontrol(Vec2 pos);

    // The results of a test ride, of a daily challenge and of any other user level.
    void Levelcomplete();
    void Dailymodecompleted();
    void Downloadedlevel();

private:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter3D(const Contact& contact) override;
    void reachEnd();
};

}  // namespace ridgerun

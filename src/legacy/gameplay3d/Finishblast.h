#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The finish line of an older level: fireworks, a jingle, and then the result that fits the scene.
class Finishblast final : public Behaviour {
public:
    static void describe(Schema<Finishblast>& schema);

    static inline PerLaunch<bool> isfinished;  ///< It was crossed without a crash.

    /// The result of a test ride or a user level.
    void lvlcomplete();
    /// The result scene of a built-in level.
    void checklevelcomplete();

private:
    void onStart() override;
    void onTriggerEnter3D(const Contact& contact) override;
    Routine waitforblast();

    Ref<Object> blastobj;   ///< Its children mark the first volley of fireworks.
    Ref<Object> blastobj2;  ///< And these the second.
    Ref<Object> Targetobject;
};

}  // namespace ridgerun

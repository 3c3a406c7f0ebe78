#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Explains the four riding buttons one after another, in the first level of a launch.
class Help final : public Behaviour {
public:
    static void describe(Schema<Help>& schema);

    static inline Ref<Help> obj;
    static inline PerLaunch<bool> helpshown;

    void ShowIngameHelp();
    /// Makes the hints transparent.
    void DeActivate();
    void Activate();
    void FullDeactivate();

private:
    void onStart() override;
    void onPointerDown() override { FullDeactivate(); }

    Ref<Object> forwardbtn;
    Ref<Object> backwardbtn;
    Ref<Object> leftlean;
    Ref<Object> rightlean;
};

}  // namespace ridgerun

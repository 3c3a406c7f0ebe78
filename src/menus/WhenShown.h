#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Binding.h"

namespace ridgerun {

/// Runs a binding each time its object has appeared: `<WhenShown call="BikeUpgrade.StartGame" delay="0.5"/>`.
class WhenShown final : public Behaviour {
public:
    static void describe(Schema<WhenShown>& schema);

private:
    void onEnable() override;
    void onDisable() override { cancelDelayedCalls(); }

    Binding call;
    float delay = 0;
};

}  // namespace ridgerun

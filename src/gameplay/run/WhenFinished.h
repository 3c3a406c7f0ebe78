#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Binding.h"

namespace ridgerun {

/// Runs a binding when the player crosses the finish line of a built-in level.
class WhenFinished final : public Behaviour {
public:
    static void describe(Schema<WhenFinished>& schema);

private:
    void onEnable() override;
    void onDisable() override;
    void react() { call(); }

    Binding call;
};

}  // namespace ridgerun

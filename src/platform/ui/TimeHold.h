#pragma once

#include "platform/scene/Component.h"

namespace ridgerun {

/// Holds game time still for as long as its object is shown: `<TimeHold/>` on a question that must not
/// cost the player what it asks about, such as a ride or a race that would go on behind it.
class TimeHold final : public Component {
private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/time/WallClock.h"

namespace ridgerun {

/// Shows one object while a daily bonus is there to be claimed, and another while it is not. It follows the
/// clock, so a bonus that falls due while the menu is open shows at once.
class BonusReady final : public Behaviour {
public:
    static void describe(Schema<BonusReady>& schema);

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void refresh();

    // Either may be empty.
    Ref<Object> whenDue;
    Ref<Object> otherwise;
    LocalTime checkedAt{};
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Shows one object while a daily bonus is there to be claimed, and another while it is not.
class BonusReady final : public Behaviour {
public:
    static void describe(Schema<BonusReady>& schema);

private:
    void onEnable() override;
    void onDisable() override;
    void refresh();

    // Either may be empty.
    Ref<Object> whenDue;
    Ref<Object> otherwise;
};

}  // namespace ridgerun

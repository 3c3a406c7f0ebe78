#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Shows the snap button in edit mode only. Pieces are always placed freely.
class SnapSwitch final : public Behaviour {
public:
    static void describe(Schema<SnapSwitch>& schema);

    void showShapBtn() { snapBtn->setActive(true); }
    void hideShapBtn() { snapBtn->setActive(false); }
    void SnapOnOrOff() {}

private:
    void onEnable() override;
    void onDisable() override;

    Ref<Object> snapBtn;
};

}  // namespace ridgerun

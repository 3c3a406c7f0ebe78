#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A page of the older menu. It hears of every press, even while it is off the screen, and tests its own
/// buttons.
class TapPage : public Behaviour {
public:
    static void describe(Schema<TapPage>& schema);

    /// In pixels from the bottom left. Every button under the point acts.
    virtual void BtnClicks(Vec2 position) = 0;

protected:
    void onUpdate() override;
};

}  // namespace ridgerun

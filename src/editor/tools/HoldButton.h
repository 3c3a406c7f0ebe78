#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Binding.h"

namespace ridgerun {

/// Goes beside a button that acts for as long as it is held.
class HoldButton final : public Behaviour {
public:
    static void describe(Schema<HoldButton>& schema);

private:
    void onPointerDown() override { onPress(); }
    void onPointerDrag() override { whileHeld(); }
    void onPointerUp() override { onRelease(); }

    Binding onPress;
    Binding whileHeld;  ///< Once a frame.
    Binding onRelease;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Moves the editor camera while an arrow flag is set, at speeds that change with every frame of it.
/// Lifting the pointer clears the flags.
class MainCamera final : public Behaviour {
public:
    static void describe(Schema<MainCamera>& schema);

    static inline Ref<MainCamera> mee;

private:
    void onStart() override;
    void onUpdate() override;
    /// `direction` is 1 or -1; the other two axes creep along.
    void moveAlong(int axis, int direction);

    int x = 0;
    int y = 0;
    int z = 0;
    bool LeftPressed = false;
    bool RightPressed = false;
    bool UpPressed = false;
    bool DownPressed = false;
    bool ZoominPressed = false;
    bool ZoomoutPressed = false;
    bool zoomend = false;
    bool nottouch = false;
};

}  // namespace ridgerun

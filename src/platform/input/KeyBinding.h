#pragma once

#include <vector>

#include "platform/input/Events.h"
#include "platform/scene/Component.h"

namespace ridgerun {

/// Holds a finger on its object while one of its keys is down and nothing covers the object:
/// `<KeyBinding keys="Up, W"/>`. It serves for a button, a screen texture or a 3D collider alike. A press
/// that puts its finger down is its own: other readers of the key do not see it.
class KeyBinding final : public Component {
public:
    static void describe(Schema<KeyBinding>& schema);

    /// Posts the finger events that this frame's keys call for.
    static void moveFingers();

    std::vector<Key> keys;
    /// False for a button that only a fresh press should work, not a key that was down before it appeared.
    bool takesHeldKey = true;

private:
    void onEnable() override;
    void onDisable() override;
    void moveFinger();
    void lift(bool cancelled);

    input::FingerId finger = 0;  ///< Zero while it holds none.
};

}  // namespace ridgerun

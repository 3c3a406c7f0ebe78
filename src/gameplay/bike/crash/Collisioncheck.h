#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Watches what its 3D body parts from: a "Bridge" collapses behind it, and losing the rider's right leg
/// is a crash.
class Collisioncheck final : public Behaviour {
    void onCollisionExit3D(const Contact& contact) override;
};

}  // namespace ridgerun

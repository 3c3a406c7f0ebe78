#pragma once

#include "platform/scene/Object.h"

namespace ridgerun {

/// The physics rider. It sits on the bike unseen, its bodies kinematic, until a crash needs it.
class Ragdoll final : public Component {
public:
    /// Takes the pose of the rider with the same bones, shows itself in that one's place and goes limp.
    void takeOverFrom(Object& animated, Vec3 velocity);
};

}  // namespace ridgerun

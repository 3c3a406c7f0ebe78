#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The flight over an older level before the ride.
class Introcam final : public Behaviour {
public:
    static void describe(Schema<Introcam>& schema);

    static inline PerLaunch<bool> isskiped;  ///< The intro is to be skipped, or was.
    static inline PerLaunch<bool> nowstart;  ///< The ride has begun.
};

}  // namespace ridgerun

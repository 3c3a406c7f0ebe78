#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The finish line of an older level.
class Finishblast final : public Behaviour {
public:
    static void describe(Schema<Finishblast>& schema);

    static inline PerLaunch<bool> isfinished;  ///< It was crossed without a crash.
};

}  // namespace ridgerun

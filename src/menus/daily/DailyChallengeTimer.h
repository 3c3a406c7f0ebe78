#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Knows whether today's challenge is still to be won.
class DailyChallengeTimer final : public Behaviour {
public:
    static inline PerLaunch<bool> DailyChallangeActive{true};
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The result screen of a user level.
class Level_User final : public Behaviour {
public:
    static inline PerLaunch<bool> Isdailychallenge;
};

}  // namespace ridgerun

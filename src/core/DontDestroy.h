#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Keeps its object, with everything above and below it, through scene changes.
class DontDestroy final : public Behaviour {
    void onCreate() override;
};

}  // namespace ridgerun

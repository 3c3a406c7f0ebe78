#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A coin on the track, which the rider's head or the bike's pickup reach collects.
class GainCoinScript final : public Behaviour {
private:
    void onTriggerEnter2D(const Contact& contact) override;

    bool taken = false;  ///< Two colliders may arrive in the same step.
};

}  // namespace ridgerun

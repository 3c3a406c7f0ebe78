#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Knows whether today's challenge is still to be won.
class DailyChallengeTimer final : public Behaviour {
public:
    static void describe(Schema<DailyChallengeTimer>& schema);

    static inline PerLaunch<bool> DailyChallangeActive{true};
    static inline Ref<DailyChallengeTimer> mee;

private:
    void onStart() override;
};

}  // namespace ridgerun

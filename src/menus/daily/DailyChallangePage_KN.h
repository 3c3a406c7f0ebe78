#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The page that offers the daily challenge.
class DailyChallangePage_KN final : public Behaviour {
public:
    static void describe(Schema<DailyChallangePage_KN>& schema);

    static inline PerLaunch<bool> isDailyChalLevelPlaying;
};

}  // namespace ridgerun

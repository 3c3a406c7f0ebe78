/*
 * Holds the flag by which DailyChallangePage_KN picks YesPop or NoPop; it begins as true. On start
 * it also publishes itself through mee and fills in one missing preference.
 */
#include "menus/daily/DailyChallengeTimer.h"

#include "core/PlayerPrefManager.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<DailyChallengeTimer> registration{"DailyChallengeTimer"};
}

void DailyChallengeTimer::describe(Schema<DailyChallengeTimer>& schema) {
    schema.field("DailyChallangeActive", &DailyChallengeTimer::DailyChallangeActive).field("mee", &mee);
}

void DailyChallengeTimer::onStart() {
    mee = this;
    // Only a missing key gets the 1; a stored count is kept.
    if (!PlayerPrefManager::hasKey(PlayerPrefManager::Editor_levelsplayed))
        PlayerPrefManager::setIntVal(PlayerPrefManager::Editor_levelsplayed, 1);
}

}  // namespace ridgerun

#include "menus/daily/DailyChallengeTimer.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<DailyChallengeTimer> registration{"DailyChallengeTimer"};
}

void DailyChallengeTimer::describe(Schema<DailyChallengeTimer>& schema) {
    schema.field("DailyChallangeActive", &DailyChallengeTimer::DailyChallangeActive);
}

}  // namespace ridgerun

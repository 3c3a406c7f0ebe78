#include "menus/daily/DailyChallangePage_KN.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<DailyChallangePage_KN> registration{"DailyChallangePage_KN"};
}

void DailyChallangePage_KN::describe(Schema<DailyChallangePage_KN>& schema) {
    schema.field("isDailyChalLevelPlaying", &isDailyChalLevelPlaying);
}

}  // namespace ridgerun

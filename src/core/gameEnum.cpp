/*
 * Registers the settings keys under their member names, so that they can be looked up through the
 * schema.
 */
#include "core/gameEnum.h"

#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {

const Registration<gameEnum> registration{"gameEnum"};

}  // namespace

void gameEnum::describe(Schema<gameEnum>& schema) {
    // Each pair is a member's name and the key it holds, and the two can differ: Earnedcash holds
    // "Cash". Changing a key's text would cut the game off from values already stored under the
    // old one.
    describeConstants(schema, {{"Score", Score},
                               {"LevelsUnlocked", LevelsUnlocked},
                               {"Earnedcash", Earnedcash},
                               {"Bikesunlocked", Bikesunlocked},
                               {"Jerseyunlocked", Jerseyunlocked},
                               {"Helmetsunlocked", Helmetsunlocked},
                               {"Packsunlocked", Packsunlocked},
                               {"Trouserunlocked", Trouserunlocked},
                               {"Booster", Booster},
                               {"Pro", Pro},
                               {"Super", Super},
                               {"Mega", Mega},
                               {"Likeus", Likeus},
                               {"Download", Download},
                               {"Share", Share}});
}

}  // namespace ridgerun

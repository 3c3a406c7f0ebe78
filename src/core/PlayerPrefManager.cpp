/*
 * Publishes the settings keys and their accessors to the schema. The accessors hold no state: they
 * pass straight to `SettingsStore`, or to `IntArraySetting` for lists.
 */
#include "core/PlayerPrefManager.h"

#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {

const Registration<PlayerPrefManager> registration{"PlayerPrefManager"};

}  // namespace

void PlayerPrefManager::describe(Schema<PlayerPrefManager>& schema) {
    schema.operation("hasKey", &PlayerPrefManager::hasKey)
        .operation("setIntVal", &PlayerPrefManager::setIntVal)
        .operation("getIntVal", &PlayerPrefManager::getIntVal)
        .operation("setStrVal", &PlayerPrefManager::setStrVal)
        .operation("getStrVal", &PlayerPrefManager::getStrVal)
        .operation("setIntArrayVal", &PlayerPrefManager::setIntArrayVal)
        .operation("getIntArrayVal", &PlayerPrefManager::getIntArrayVal);
    // On the left is the published name, on the right the key in the store, and the two may
    // differ: `levels_Wa_Unlocked` stands for "levelsUnlocked_WA". Pass the value to the accessors
    // and not the name, or a read looks under another key and gives the default. A new constant in
    // the class needs a line here too before the schema has it.
    describeConstants(schema, {{"levelsUnlocked", levelsUnlocked},
                               {"levels_Wa_Unlocked", levels_Wa_Unlocked},
                               {"levels_Wb_Unlocked", levels_Wb_Unlocked},
                               {"totalScore", totalScore},
                               {"totalCoinsHave", totalCoinsHave},
                               {"bikesUnlocked", bikesUnlocked},
                               {"shirtsUnlocked", shirtsUnlocked},
                               {"pantsUnlocked", pantsUnlocked},
                               {"helmetsUnlocked", helmetsUnlocked},
                               {"totalPacksUnlocked", totalPacksUnlocked},
                               {"musicKEY", musicKEY},
                               {"liked", liked},
                               {"dailyCTime", dailyCTime},
                               {"Last_UserName", Last_UserName},
                               {"Editor_levelsplayed", Editor_levelsplayed}});
}

}  // namespace ridgerun

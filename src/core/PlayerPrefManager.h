#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/IntArraySetting.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun {

template <class T>
class Schema;

/// The keys under which the game keeps its settings. Players' saved data depends on every letter.
class PlayerPrefManager {
public:
    static void describe(Schema<PlayerPrefManager>& schema);

    static constexpr const char* levelsUnlocked =
        "levelsUnlocked_KN";  ///< Copy of the count of the world that advanced last.
    static constexpr const char* levels_Wa_Unlocked =
        "levelsUnlocked_WA";  ///< Highest open level of world 1, from 1.
    static constexpr const char* levels_Wb_Unlocked =
        "levelsUnlocked_WB";  ///< Highest open level of world 2, from 1.
    static constexpr const char* totalScore = "totalScore_KN";
    static constexpr const char* totalCoinsHave = "totalCoins_KN";  ///< Belongs to `StoreManager`.

    // The shop's lock slots, an `IntArraySetting` each: 1 is locked, 0 owned.
    static constexpr const char* bikesUnlocked = "bikesUnlocked_KN";
    static constexpr const char* shirtsUnlocked = "shirtsUnlocked_KN";
    static constexpr const char* pantsUnlocked = "pantsUnlocked_KN";
    static constexpr const char* helmetsUnlocked = "helmetsUnlocked_KN";
    static constexpr const char* totalPacksUnlocked = "totalPacksUnlocked_KN";

    static constexpr const char* musicKEY = "musicKey_KN";
    static constexpr const char* liked = "liked_KN";
    static constexpr const char* dailyCTime = "dailyCTime_KN";  ///< When the next daily challenge opens.
    static constexpr const char* Last_UserName = "lastusername";
    static constexpr const char* Editor_levelsplayed =
        "Editor_levelsplayed";  ///< Progress through the user-level list.

    static bool hasKey(std::string_view key) { return SettingsStore::has(key); }

    static void setIntVal(std::string_view key, int val) { SettingsStore::setInt(key, val); }
    static int getIntVal(std::string_view key, int defaultVal) {
        return SettingsStore::getInt(key, defaultVal);
    }

    static void setStrVal(std::string_view key, std::string_view val) { SettingsStore::setString(key, val); }
    static std::string getStrVal(std::string_view key, std::string_view defaultVal) {
        return SettingsStore::getString(key, defaultVal);
    }

    static void setIntArrayVal(std::string_view key, const std::vector<int>& values) {
        IntArraySetting::set(key, values);
    }
    /// Empty if the stored array is damaged.
    static std::vector<int> getIntArrayVal(std::string_view key, int defVal, int defSize) {
        return IntArraySetting::get(key, defVal, defSize);
    }
};

}  // namespace ridgerun

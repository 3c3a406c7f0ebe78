#pragma once

#include <string_view>

#include "platform/settings/SettingsStore.h"

/// The settings that more than one class of the services kit uses.
namespace ridgerun::serviceKeys {

/// Something that happens once on a device, stored as the text "true".
struct Flag {
    std::string_view key;

    bool isSet() const { return SettingsStore::getString(key, "false") != "false"; }
    void set() const { SettingsStore::setString(key, "true"); }
};

constexpr std::string_view sessionCount = "SessionCount";
constexpr Flag welcomeGiftOffered{"IsGotWelcomeGift"};
constexpr Flag rated{"IsRated"};
constexpr Flag shared{"IsFBShared"};
constexpr Flag facebookFollowed{"FacebookUsed"};
constexpr Flag youtubeFollowed{"YoutubeUsed"};
constexpr Flag twitterFollowed{"TwitterUsed"};
constexpr Flag instagramFollowed{"InstagramUsed"};

}  // namespace ridgerun::serviceKeys

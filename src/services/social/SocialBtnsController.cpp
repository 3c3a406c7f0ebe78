/*
 * Offers the services to follow one at a time and keeps the turn in the settings store, so it
 * continues after a restart. Open switches the object off and on, which leads through onEnable to
 * GetBtnDisplay. A click goes through follow to the hub, which opens the link and schedules the
 * coins, and then the next button is picked.
 */
#include "services/social/SocialBtnsController.h"

#include <algorithm>

#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<SocialBtnsController> registration{"SocialBtnsController"};

/// The service to offer next; one past the last stands for the first.
constexpr std::string_view nextServiceKey = "ScocialBtnType";

}  // namespace

void SocialBtnsController::describe(Schema<SocialBtnsController>& schema) {
    schema.field("FacebookBtn", &SocialBtnsController::FacebookBtn)
        .field("YoutubeBtn", &SocialBtnsController::YoutubeBtn)
        .field("TwitterBtn", &SocialBtnsController::TwitterBtn)
        .field("InstagramBtn", &SocialBtnsController::InstagramBtn)
        .field("FBCoinsTxt", &SocialBtnsController::FBCoinsTxt)
        .field("YoutubeCoinsTxt", &SocialBtnsController::YoutubeCoinsTxt)
        .field("TwitterCoinsTxt", &SocialBtnsController::TwitterCoinsTxt)
        .field("InstagramCoinsTxt", &SocialBtnsController::InstagramCoinsTxt)
        .field("FBRewardCoins", &SocialBtnsController::FBRewardCoins)
        .field("YoutubeRewardCoins", &SocialBtnsController::YoutubeRewardCoins)
        .field("TwitterRewardCoins", &SocialBtnsController::TwitterRewardCoins)
        .field("InstagramRewardCoins", &SocialBtnsController::InstagramRewardCoins)
        .field("instance", &instance)
        .operation("Open", &SocialBtnsController::Open)
        .operation("Close", &SocialBtnsController::Close)
        .operation("GetBtnDisplay", &SocialBtnsController::GetBtnDisplay)
        .operation("FacebookBtnClick", &SocialBtnsController::FacebookBtnClick)
        .operation("YoutubeBtnClick", &SocialBtnsController::YoutubeBtnClick)
        .operation("TwitterBtnClick", &SocialBtnsController::TwitterBtnClick)
        .operation("InstagramBtnClick", &SocialBtnsController::InstagramBtnClick);
}

void SocialBtnsController::onCreate() {
    instance = this;
    Close();
}

void SocialBtnsController::Open() {
    // Being enabled picks the button, so this picks exactly one whether or not the strip was showing.
    object().setActive(false);
    object().setActive(true);
}

void SocialBtnsController::onEnable() {
    for (const Service& service : services()) service.coinsText->text = toText(service.coins);
    GetBtnDisplay();
}

// The position in this array is what nextServiceKey stores, so a new order would change the
// meaning of saved values. Each row must keep the button, text, coins and flag of one service
// together.
std::array<SocialBtnsController::Service, 4> SocialBtnsController::services() const {
    return {{
        {FacebookBtn, FBCoinsTxt, FBRewardCoins, serviceKeys::facebookFollowed},
        {YoutubeBtn, YoutubeCoinsTxt, YoutubeRewardCoins, serviceKeys::youtubeFollowed},
        {TwitterBtn, TwitterCoinsTxt, TwitterRewardCoins, serviceKeys::twitterFollowed},
        {InstagramBtn, InstagramCoinsTxt, InstagramRewardCoins, serviceKeys::instagramFollowed},
    }};
}

// Each call that finds a service also moves the turn on, so calling this again shows a different
// button if another is left.
void SocialBtnsController::GetBtnDisplay() {
    const auto all = services();
    for (const Service& service : all) service.button->setActive(false);

    const auto count = static_cast<int>(all.size());
    // A negative stored value would give a negative index below, so it becomes 0. The upper limit
    // is 4 and not 3, because 4 is stored after the last service and wraps to 0.
    const int first = std::clamp(SettingsStore::getInt(nextServiceKey), 0, count);
    // With 3 stored and Instagram followed, step 0 skips index 3, and step 1 gives (3 + 1) % 4 =
    // 0, so Facebook is shown and 1 is stored. When all four are followed, no button shows and the
    // stored turn stays.
    for (int step = 0; step < count; ++step) {
        const int BtnType = (first + step) % count;
        if (all[BtnType].followed.isSet()) continue;
        all[BtnType].button->setActive(true);
        return SettingsStore::setInt(nextServiceKey, BtnType + 1);
    }
}

void SocialBtnsController::follow(void (AdManager::*operation)(int), int coins) {
    // The hub sets the followed flag before this returns, so the pick that comes after passes over
    // the service just used. In the other order it could be offered again.
    std::invoke(operation, *AdManager::instance, coins);
    GetBtnDisplay();
}

}  // namespace ridgerun

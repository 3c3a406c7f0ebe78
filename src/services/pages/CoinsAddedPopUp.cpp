/*
 * Shows an amount that the caller pays out itself, and can then earn a second one. WatchVideoClick
 * leaves a callback with the hub; when the video has earned its reward, the callback pays through
 * the CallbacksController and closes the page.
 */
#include "services/pages/CoinsAddedPopUp.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"
#include "services/CallbacksController.h"

namespace ridgerun {
namespace {

const Registration<CoinsAddedPopUp> registration{"CoinsAddedPopUp"};

using Reason = AdManager::RewardDescType;

std::string_view thanksFor(Reason reason) {
    switch (reason) {
    case Reason::WatchVideo: return "Thank you for Watching!";
    case Reason::Sharing: return "Thank you for Sharing!";
    case Reason::Rating: return "Thank you for Rating!";
    default: return "";
    }
}

}  // namespace

void CoinsAddedPopUp::describe(Schema<CoinsAddedPopUp>& schema) {
    schema.inherit<PopUpPage>()
        .field("CloseBtn", &CoinsAddedPopUp::CloseBtn)
        .field("Desc", &CoinsAddedPopUp::Desc)
        .field("RewardDesc", &CoinsAddedPopUp::RewardDesc)
        .field("instance", &instance)
        .operation("Open", &CoinsAddedPopUp::Open)
        .operation("WatchVideoClick", &CoinsAddedPopUp::WatchVideoClick);
}

void CoinsAddedPopUp::Open(int coins, Reason type) {
    show();
    // A welcome gift keeps the text that is already on the page. The other reasons replace it,
    // with an empty line if thanksFor has no words for them.
    if (type != Reason::WelcomeGift) Desc->text = thanksFor(type);
    RewardDesc->text = fmt::format("Your reward {} Coins", coins);
    popUp::springIn(CloseBtn, 2.5f);
}

void CoinsAddedPopUp::WatchVideoClick() {
    AdManager::instance->ShowRewardVideoWithCallback({this, &CoinsAddedPopUp::onSecondVideo});
}

void CoinsAddedPopUp::onSecondVideo(bool rewarded) {
    // Without a reward nothing is paid and the page stays open, so the player can try again.
    if (!rewarded) return;
    AdManager& hub = *AdManager::instance;
    // Read once, so that the coins paid and the coins announced are the same number.
    const int coins = hub.RewardToWatchAnotherVideo;
    CallbacksController::instance->AddCoins(coins, Reason::WatchVideo,
                                            AdManager::RewardType::WatchVideoAgain);
    hub.ShowToast(fmt::format("{} coins added successfully", coins));
    Close();
    hub.ShowToast(fmt::format("{} Coins added successfully", coins));
}

}  // namespace ridgerun

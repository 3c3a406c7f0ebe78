// The hub's way to game services, and its rewards for rating, sharing and following.
#include "platform/app/Application.h"
#include "platform/clients/Clients.h"
#include "platform/clients/NativePlugin.h"
#include "platform/resources/Product.h"
#include "services/AdManager.h"
#include "services/CallbacksController.h"
#include "services/ServiceKeys.h"
#include "services/social/PlayServicesController.h"
#include "services/social/RatePage.h"
#include "services/social/SharePage.h"
#include "services/social/SocialBtnsController.h"

namespace ridgerun {
namespace {
// Seconds between the player's action and the coins.
constexpr float promptRewardDelay = 2;
}

// These calls go straight through the controller's `instance`, so its object must have been
// created before.
void AdManager::SubmitScore(int score) { PlayServicesController::instance->SubmitScoreToLB(score); }
void AdManager::UnlockAchievements(int level) {
    PlayServicesController::instance->Check_UnlockAchievement(level);
}
void AdManager::ShowAchievements() { PlayServicesController::instance->ShowAchievements(); }
void AdManager::ShowLeaderBoards() { PlayServicesController::instance->ShowLeaderBoards(); }

void AdManager::ShowRatePopUp() { RatePage::instance->Open(); }
void AdManager::ShowSharePopUp() { SharePage::instance->Open(); }
void AdManager::ShowSocialBtns() { SocialBtnsController::instance->Open(); }
void AdManager::HideSocialBtns() { SocialBtnsController::instance->Close(); }

// The payment is scheduled without waiting for a result of the share. With 0 coins it only shares,
// which SharePage relies on to pay its own amount.
void AdManager::FacebookShare(int rewardCoins) {
    clients::get<NativePlugin>().FBShare(ShareUrl);
    payPromptReward(rewardCoins, RewardDescType::Sharing);
}

// Pays nothing here; the plugin is handed the number of the reward kind.
void AdManager::ShareIT() { clients::get<NativePlugin>().shareIt(static_cast<int>(RewardDescType::Sharing)); }

void AdManager::FBLike(int rewardCoins) { follow("facebook", serviceKeys::facebookFollowed, rewardCoins); }
void AdManager::YoutubeSubscribe(int rewardCoins) {
    follow("youtube", serviceKeys::youtubeFollowed, rewardCoins);
}
void AdManager::TwitterFollow(int rewardCoins) {
    follow("twitter", serviceKeys::twitterFollowed, rewardCoins);
}
void AdManager::InstagramFollow(int rewardCoins) {
    follow("instagram", serviceKeys::instagramFollowed, rewardCoins);
}

// The service name completes the product key, so "youtube" reads "links.youtube". The flag is set
// as soon as the link has been opened, and takes the service out of the turn in
// SocialBtnsController. It is not consulted here, so a repeated call pays again.
void AdManager::follow(std::string_view service, serviceKeys::Flag followed, int rewardCoins) {
    application::openLink(product::value(fmt::format("links.{}", service)));
    followed.set();
    payPromptReward(rewardCoins, RewardDescType::Sharing);
}

void AdManager::payPromptReward(int coins, RewardDescType description) {
    // An amount of zero or less starts no routine, and so AddCoins is not called for it.
    if (coins > 0) run(AddCoinsWithDelay(promptRewardDelay, coins, description));
}

// The routine outlives the call that starts it, so its parameters are taken by value; a reference
// could dangle after the wait.
Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType description) {
    co_await seconds(waitTime);
    // The controller is looked up after the wait, so it has to exist at that time, not when the
    // reward was scheduled.
    CallbacksController::instance->AddCoins(coins, description, RewardType::Coins);
}

}  // namespace ridgerun

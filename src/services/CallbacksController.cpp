/*
 * Pays coins into the store and settles rewarded videos. A video's result says only whether it was
 * watched; what was at stake is read from the hub's VideoRewardType and VideoRewardCoins, so these
 * must still describe that video when the result comes in.
 */
#include "services/CallbacksController.h"

#include "core/StoreManager.h"
#include "gameplay/run/GameController.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "services/pages/CoinsAddedPopUp.h"

namespace ridgerun {
namespace {

const Registration<CallbacksController> registration{"CallbacksController"};

using RewardType = AdManager::RewardType;

}  // namespace

void CallbacksController::describe(Schema<CallbacksController>& schema) {
    schema.field("instance", &instance)
        .operation("AddCoins", &CallbacksController::AddCoins)
        .operation("VideoRewardCallback", &CallbacksController::VideoRewardCallback);
}

void CallbacksController::AddCoins(int coins, AdManager::RewardDescType rewardDescType,
                                   RewardType rewardType) {
    if (rewardType != RewardType::WelcomeGift && rewardType != RewardType::WatchVideoAgain) {
        CoinsAddedPopUp::instance->Open(coins, rewardDescType);
    }
    StoreManager::AddCoins(coins, true);
}

void CallbacksController::VideoRewardCallback(bool isRewarded) {
    const AdManager& hub = *AdManager::instance;
    log::debug("----- VideoRewardCallback {} rewarded={}", toText(hub.VideoRewardType),
               log::flag(isRewarded));
    if (hub.VideoRewardType == RewardType::Coins && isRewarded) {
        AddCoins(hub.VideoRewardCoins, AdManager::RewardDescType::WatchVideo, RewardType::Coins);
    } else if (hub.VideoRewardType == RewardType::Resume && isRewarded) {
        // Loads the current scene again by its own name.
        scene::load(scene::name());
    } else if (hub.VideoRewardType == RewardType::Resume && GameController::Instance) {
        // A resume that was not earned turns into a full fail, provided a game controller exists
        // to carry it out. Unearned coins and the remaining reward types need nothing here.
        GameController::Instance->MakeFullFail();
    }
}

}  // namespace ridgerun

#pragma once

#include "services/AdManager.h"

namespace ridgerun {

/// Every coin that the services kit gives away passes through here.
class CallbacksController final : public Behaviour {
public:
    static void describe(Schema<CallbacksController>& schema);

    static inline Ref<CallbacksController> instance;

    /// Opens the coin pop-up too, except for the welcome gift and for the pop-up's own second video.
    void AddCoins(int coins, AdManager::RewardDescType rewardDescType, AdManager::RewardType rewardType);
    /// Takes the result of a rewarded video that was shown without a callback.
    void VideoRewardCallback(bool isRewarded);

private:
    void onCreate() override { instance = this; }
};

}  // namespace ridgerun

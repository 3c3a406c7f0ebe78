// The hub's side of the ads: whose turn it is, and when.
#include <algorithm>

#include "platform/time/Frame.h"
#include "services/AdManager.h"
#include "services/CallbacksController.h"
#include "services/ads/AdController.h"

namespace ridgerun {
namespace {

/// An advance gives up after this many empty slots, however long the list is.
constexpr int mostRotationSteps = 3;

void moveOn(const std::vector<int>& rotation, int& cursor) {
    if (rotation.empty()) return;
    for (int step = 0; step < mostRotationSteps; ++step) {
        if (++cursor >= std::ssize(rotation)) cursor = 0;
        if (rotation[cursor] != 0) return;
    }
}

/// The network whose turn it is. A damaged remote file can leave a list shorter than its cursor, which
/// then starts over.
std::optional<int> networkAt(const std::vector<int>& rotation, int& cursor) {
    if (cursor < 0 || rotation.empty()) return std::nullopt;
    if (cursor >= std::ssize(rotation)) cursor = 0;
    return rotation[cursor];
}

bool includes(const std::vector<int>& rotation, int network) {
    return std::ranges::count(rotation, network) > 0;
}

}  // namespace

void AdManager::SetInitialAdIndex() {
    AdIndexAtRAdsList = AdIndexAtVideoRAdsList = -1;
    setNextInterstitialAdIndex();
    setNextVideoAdIndex();
}

void AdManager::setNextInterstitialAdIndex() { moveOn(RotationAdsList, AdIndexAtRAdsList); }
void AdManager::setNextVideoAdIndex() { moveOn(RotationVideoAdsList, AdIndexAtVideoRAdsList); }

float AdManager::secondsUntilNextAd() const {
    return LastAdShownTime + static_cast<float>(AdDelay) - frame::time();
}

void AdManager::RequestAd() {
    if (!isWifi_OR_Data_Availble()) return;
    cancel(&AdManager::RequestAdWithDelay);
    if (const float wait = secondsUntilNextAd(); wait > 0) {
        after(wait / 2, &AdManager::RequestAdWithDelay);
    } else {
        RequestAdWithDelay();
    }
}

void AdManager::RequestAdWithDelay() {
    // Network n is preloaded only while the list's nth slot is filled, whichever network fills it.
    const auto isDue = [this](int network) {
        return networkAt(RotationAdsList, AdIndexAtRAdsList) == network &&
               network <= std::ssize(RotationAdsList) && RotationAdsList[network - 1] != 0;
    };
    AdController& adapter = *AdController::instance;
    if (isDue(2)) adapter.RequestNetwork2Interstitial();
    if (isDue(1)) adapter.LoadNetwork1Interstitial();
    if (includes(RotationAdsList, 3)) adapter.IsEnableNetwork3Interstital = true;
}

void AdManager::ShowAd() {
    const auto network = networkAt(RotationAdsList, AdIndexAtRAdsList);
    if (!network || secondsUntilNextAd() > 0)
        return log::error("------- Wait for addelay or Ads Not Activated");

    switch (*network) {
    case 1: AdController::instance->ShowNetwork1Interstitial(); break;
    case 2: AdController::instance->ShowNetwork2Interstitial(); break;
    case 3: AdController::instance->ShowNetwork3Ad(); break;
    default: log::error("----------- Ads Not Activated");
    }
    LastAdShownTime = frame::time();
    setNextInterstitialAdIndex();
}

void AdManager::RequestRewardVideo() {
    AdController& adapter = *AdController::instance;
    if (includes(RotationVideoAdsList, 2)) adapter.RequestNetwork2RewardedVideo();
    if (includes(RotationVideoAdsList, 3)) adapter.IsEnableNetwork3Reward = true;
}

void AdManager::ShowRewardVideo(int coins, RewardType type) {
    VideoRewardCoins = coins;
    VideoRewardType = type;
    // A callback whose video never showed must not take this video's reward.
    RewardSuccessEvent.reset();
    showNextVideo();
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
    RewardSuccessEvent = std::move(SuccessCallback);
    showNextVideo();
}

void AdManager::showNextVideo() {
    const auto network = networkAt(RotationVideoAdsList, AdIndexAtVideoRAdsList);
    if (!network) return;
    switch (*network) {
    case 1: AdController::instance->ShowNetwork1RewardVideo(); break;
    case 2: AdController::instance->ShowNetwork2RewardedVideo(); break;
    case 3: AdController::instance->ShowNetwork3RewardedVideoAd(); break;
    default: break;
    }
    setNextVideoAdIndex();
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
    if (const auto callback = std::exchange(RewardSuccessEvent, std::nullopt)) {
        (*callback)(isRewarded);
    } else {
        CallbacksController::instance->VideoRewardCallback(isRewarded);
    }
}

}  // namespace ridgerun

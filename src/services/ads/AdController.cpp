/*
 * Picks a substitute when a network has nothing to show: the loaded ads of networks 1 and 2 are
 * tried first, then network 3 if it is enabled, and failing that the player gets a toast for a
 * video or the log a line for an interstitial.
 */
#include "services/ads/AdController.h"

#include "platform/scene/Schema.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {
const Registration<AdController> registration{"AdController"};
}

void AdController::describe(Schema<AdController>& schema) {
    schema.inherit<AdAdapter>().field("instance", &instance);
}

void AdController::onCreate() {
    AdAdapter::onCreate();
    instance = this;
}

void AdController::onNoInterstitial(Network network) {
    if (tryInterstitial(Network::two) || tryInterstitial(Network::one)) return;
    // If network 3 itself has just failed, it is not asked again, which could otherwise go round
    // in circles.
    if (network != Network::three && IsEnableNetwork3Interstital) return ShowNetwork3Ad();
    log::debug("No interstitial is ready");
}

void AdController::onNoVideo(Network network) {
    if (tryVideo(Network::one) || tryVideo(Network::two)) return;
    if (network != Network::three && IsEnableNetwork3Reward) return ShowNetwork3RewardedVideoAd();
    AdManager::instance->ShowToast("Video not ready to display");
}

}  // namespace ridgerun

/*
 * Turns an ad that does not come into a toast, where the game's adapter would try another network.
 * The toasts go through the hub, so without one the message is dropped.
 */
#include "services/ads/AdsDisplayCheck.h"

#include "platform/scene/Schema.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {
const Registration<AdsDisplayCheck> registration{"AdsDisplayCheck"};
}

void AdsDisplayCheck::describe(Schema<AdsDisplayCheck>& schema) {
    schema.inherit<AdAdapter>().field("instance", &instance);
}

void AdsDisplayCheck::onCreate() {
    // This override replaces the base class's version, so the base's own setup runs only through
    // this call.
    AdAdapter::onCreate();
    instance = this;
}

void AdsDisplayCheck::ShowNetwork2RewardedVideo() {
    if (!tryVideo(Network::two)) onNoVideo(Network::two);
}

void AdsDisplayCheck::onNetwork3NotReady() {
    if (AdManager::instance) AdManager::instance->ShowToast("Network 3 ad is not ready");
}

void AdsDisplayCheck::complain(Network network, std::string_view what) {
    // Gives "Network 3 video failed", but "Network 2 video is not ready".
    const std::string_view trouble = network == Network::three ? "failed" : "is not ready";
    if (AdManager::instance)
        AdManager::instance->ShowToast(
            fmt::format("Network {} {} {}", static_cast<int>(network), what, trouble));
}

}  // namespace ridgerun

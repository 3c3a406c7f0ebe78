#pragma once

#include "services/ads/AdAdapter.h"

namespace ridgerun {

/// The adapter of the ad test scene: it never falls back, and says in a toast which network let it down.
class AdsDisplayCheck final : public AdAdapter {
public:
    static void describe(Schema<AdsDisplayCheck>& schema);

    static inline Ref<AdsDisplayCheck> instance;

    /// Even while another video is thought to be showing.
    void ShowNetwork2RewardedVideo() override;

private:
    void onCreate() override;
    void onNoInterstitial(Network network) override { complain(network, "ad"); }
    void onNoVideo(Network network) override { complain(network, "video"); }
    void onNetwork3NotReady() override;
    static void complain(Network network, std::string_view what);
};

}  // namespace ridgerun

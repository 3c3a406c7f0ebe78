#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/clients/AdNetworks.h"
#include "platform/clients/Mailbox.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Drives the three ad networks and tells the hub how each rewarded video ended. What happens when a
/// network has nothing to show is left to the subclass.
class AdAdapter : public Behaviour {
public:
    static void describe(Schema<AdAdapter>& schema);

    void LoadNetwork1Interstitial();
    bool IsNetwork1InterstitialAvailable() const;
    void ShowNetwork1Interstitial();
    bool IsNetwork1RewardVideoAvailable() const;
    void ShowNetwork1RewardVideo();
    void ValidateIntegration();

    void RequestNetwork2Interstitial();
    void ShowNetwork2Interstitial();
    void RequestNetwork2RewardedVideo();
    virtual void ShowNetwork2RewardedVideo();

    void ShowNetwork3Ad();
    void ShowNetwork3RewardedVideoAd();

    // The hub switches these on when network 3 is in its rotation.
    bool IsEnableNetwork3Interstital = false;
    bool IsEnableNetwork3Reward = false;

protected:
    enum class Network { one = 1, two, three };

    void onCreate() override;

    /// Network 1 or 2 had nothing loaded, or network 3's show came back as failed.
    virtual void onNoInterstitial(Network network) = 0;
    virtual void onNoVideo(Network network) = 0;
    virtual void onNetwork3NotReady() {}

    // Each shows what network 1 or 2 has loaded, and is false if that is nothing.
    bool tryInterstitial(Network network);
    bool tryVideo(Network network);

private:
    /// What to do about one event of a network, besides logging it.
    struct Handler {
        AdEvent event;
        std::string_view name;
        void (AdAdapter::*action)() = nullptr;
    };

    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool isPaused) override;

    static AdNetwork2::Request CreateAdRequest() { return {}; }
    void showVideo(Network network);
    void reportVideoEnd(bool rewarded);

    void dispatch(const AdReport& report, std::span<const Handler> handlers);
    void onNetwork1Interstitial(const AdReport& report);
    void onNetwork1Video(const AdReport& report);
    void onNetwork2Interstitial(const AdReport& report);
    void onNetwork2Video(const AdReport& report);

    void clearReward() { IsVideoRewarded = false; }
    void dropNetwork2Interstitial() { Network2Interstitial.reset(); }
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent();
    void HandleRewardBasedVideoFailedToLoad();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void releaseNetwork2Video();
    void AdCallbackhandler(AdNetwork3::Result result);
    void VideoAdCallbackhandler(AdNetwork3::Result result);

    // An id that the scene leaves empty is taken from product.xml.
    std::string Network1ID;
    std::string Network2AdUnitID;
    std::string Network2RewardID;
    std::string Network3GameID;
    std::string Network3PlacementId = "rewardedVideo";

    std::unique_ptr<AdNetwork2::Ad> Network2Interstitial;  ///< Loading or ready.
    // Network 2 reports from another thread.
    Mailbox<AdReport> network2InterstitialReports;
    Mailbox<AdReport> network2VideoReports;

    bool IsNetwork3AdRequested = false;
    bool IsNetwork3VideoRequested = false;
    bool IsRequestedNetwork2RewardedVideo = false;  ///< Loading or loaded.
    bool IsRewardVideoRequested = false;            ///< A video of any network is showing.
    bool IsVideoRewarded = false;
    /// Every adapter hears the end of every video; only the one that showed it may tell the hub.
    bool owesVideoResult = false;
    int RequestCount = 0;  ///< Retries of network 2's video since the last success.
};

}  // namespace ridgerun

/*
 * Drives the ad hub through launches, requests and shows, and tells from the card on the screen
 * which network answered. The networks' order comes from rotation lists that the tests overwrite,
 * and loading takes time, so a request is followed by a wait before the show. A card is either
 * skipped, to read its network and move on, or watched to the end when the reward matters.
 */
#include "platform/clients/AdNetworks.h"
#include "platform/clients/Clients.h"
#include "platform/time/Frame.h"
#include "platform/ui/Text.h"
#include "services/Services.h"
#include "services/ads/AdController.h"

namespace ridgerun {
namespace {

using RewardType = AdManager::RewardType;

class Ads : public Services {
protected:
    /// The number of the network whose card is up, which is then skipped; 0 if none is.
    int skipCard() {
        frames(2);
        if (!object("HouseAd").isActive()) return 0;
        // The network is read from the last character of the label, so this works for numbers of
        // one digit only.
        const int network = component<Text>("HouseAd/Label/Source").text.back() - '0';
        play("tap Skip");
        frames(2);
        return network;
    }

    void watchCard() { play("run tests/journeys/services/steps/watch.play"); }
};

TEST_F(Ads, InterstitialsFollowTheRotation) {
    const struct {
        std::vector<int> rotation;
        std::vector<int> shown;
    } cases[]{
        {{1, 2, 3}, {1, 2, 3, 1}},
        {{3, 0, 1}, {3, 1, 3}},
        {{0, 2}, {2, 2}},
        {{2, 0, 0}, {0, 0}},        // Network 2 is preloaded only while the second slot is filled,
        {{2, 0, 3}, {3, 3}},        // and network 3 stands in for it.
        {{0, 0, 0, 0, 3}, {0, 3}},  // One advance takes three steps at most.
        {{0, 0, 0}, {0}},
        {{}, {0}},
    };
    for (const auto& [rotation, expected] : cases) {
        // A fresh start for each row keeps the cursor and the loaded ads of one rotation from
        // reaching the next.
        relaunch();
        launch();
        hub().RotationAdsList = rotation;
        hub().SetInitialAdIndex();
        std::vector<int> shown;
        while (shown.size() < expected.size()) {
            // Without a spacing the request loads at once; this is set in each round, before the
            // request that reads it.
            hub().AdDelay = 0;
            hub().RequestAd();
            wait(0.5f);
            hub().ShowAd();
            shown.push_back(skipCard());
        }
        EXPECT_EQ(shown, expected) << testing::PrintToString(rotation);
    }
}

TEST_F(Ads, APreloadWaitsHalfOfTheRemainingSpacing) {
    launch();
    hub().LastAdShownTime = frame::time() - 30;
    hub().RequestAd();
    wait(20);
    hub().RequestAd();
    // This is 39 seconds after the first request and the ad is not there yet; two seconds later it
    // is, so the wait ends at about 40.
    wait(19);
    EXPECT_FALSE(AdController::instance->IsNetwork1InterstitialAvailable());
    wait(2);
    EXPECT_TRUE(AdController::instance->IsNetwork1InterstitialAvailable());
}

TEST_F(Ads, AListThatShrinksUnderItsCursorStartsOver) {
    launch();
    // Two advances put the cursor beyond the end of the one-entry list that follows.
    hub().setNextVideoAdIndex();
    hub().setNextVideoAdIndex();
    hub().RotationVideoAdsList = {1};
    hub().ShowRewardVideo(1, RewardType::Coins);
    EXPECT_EQ(skipCard(), 1);

    hub().RotationVideoAdsList = {};
    hub().ShowRewardVideo(1, RewardType::Coins);
    EXPECT_EQ(skipCard(), 0);
}

TEST_F(Ads, ACallbackWithoutAVideoDoesNotSwallowALaterReward) {
    launch();
    int results = 0;
    play("offline");
    // Offline there is no video, and the callback is not called, neither now nor when the later
    // reward is paid.
    hub().ShowRewardVideoWithCallback({&hub(), [&](bool) { ++results; }});
    EXPECT_EQ(skipCard(), 0);

    play("online");
    hub().ShowRewardVideo(1000, RewardType::Coins);
    watchCard();
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(results, 0);
}

TEST_F(Ads, GameTimeStandsStillBehindACard) {
    launch();
    bool fired = false;
    // The second is game time, so watching the card must not use it up; the call comes only once
    // the card is gone.
    hub().after(1, [&] { fired = true; });
    hub().ShowRewardVideo(1, RewardType::Coins);
    watchCard();
    EXPECT_FALSE(fired);
    wait(0.6f);
    EXPECT_TRUE(fired);
}

TEST_F(Ads, AWatchedResumeVideoReloadsTheScene) {
    launch();
    const Ref<Object> leftover = scene::create("Leftover");
    hub().ShowRewardVideo(1000, RewardType::Resume);
    watchCard();
    // The reference turns empty because the reload destroys the objects of the old scene. The 1000
    // is not paid out, as this reward type resumes the game instead of giving coins.
    EXPECT_FALSE(leftover);
    EXPECT_EQ(scene::name(), "test/Empty");
    EXPECT_EQ(coins(), 0);
}

TEST_F(Ads, Network2RetriesItsVideoOnceAndPreloadsAfterEach) {
    launch();
    const auto isLoaded = [] { return clients::get<AdNetwork2>().rewardedVideo().isLoaded(); };
    play("offline");
    hub().RequestRewardVideo();
    wait(2);
    play("online");
    wait(2);
    // The single retry was spent while still offline, so coming back online loads nothing until
    // somebody asks again.
    EXPECT_FALSE(isLoaded());

    hub().RequestRewardVideo();
    wait(1);
    AdController::instance->ShowNetwork2RewardedVideo();
    EXPECT_EQ(skipCard(), 2);
    wait(1);
    EXPECT_TRUE(isLoaded());
}

/// Claims to have a video, and then fails to show it.
struct BrokenNetwork1 final : AdNetwork1 {
    void initialise(std::string_view, Unit) override {}
    void trackNetworkState() override {}
    void setApplicationPaused(bool) override {}
    void checkIntegration() override {}
    void loadInterstitial() override {}
    bool isInterstitialReady() const override { return false; }
    void showInterstitial() override {}
    bool isVideoAvailable() const override { return true; }
    // Reports the failure where a real network would put up its card, so the caller has to recover
    // from an ad that was announced as available.
    void showVideo() override { videoEvents.raise({AdEvent::showFailed, "scripted"}); }
};

TEST_F(Ads, AFailedShowOnNetwork1DoesNotBlockLaterVideos) {
    clients::replace<AdNetwork1>(std::make_shared<BrokenNetwork1>());
    launch();
    hub().RequestRewardVideo();
    wait(1);
    hub().ShowRewardVideo(1, RewardType::Coins);
    EXPECT_EQ(skipCard(), 0);
    hub().ShowRewardVideo(1, RewardType::Coins);
    // After the failure the next request is answered by network 2, although network 1 still claims
    // to have a video.
    EXPECT_EQ(skipCard(), 2);
}

TEST_F(Ads, AFailedVideoOnNetwork3FallsBackOnNetwork1) {
    launch();
    play("set AdController.Network3PlacementId \"\"");
    // One call is enough: the failure on network 3 leads straight to a card from network 1.
    AdController::instance->ShowNetwork3RewardedVideoAd();
    EXPECT_EQ(skipCard(), 1);
}

}  // namespace
}  // namespace ridgerun

/*
 * Shows interstitials and rewarded videos of three ad networks and reports to AdManager whether a
 * video earned its reward. Network 1 raises events that are handled directly, while network 2
 * fills mailboxes that onUpdate empties; both kinds of report go through dispatch and a table of
 * handlers. Network 3 answers a show with a result callback instead. Boolean flags refuse a second
 * request while one is under way, so each path that ends a request has to clear its flag. If
 * nothing can be shown, a hook of the subclass decides what happens next.
 */
#include "services/ads/AdAdapter.h"

#include <algorithm>

#include "platform/clients/Clients.h"
#include "platform/resources/Product.h"
#include "platform/scene/Describe.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

AdNetwork1& network1() { return clients::get<AdNetwork1>(); }
AdNetwork2& network2() { return clients::get<AdNetwork2>(); }
AdNetwork3& network3() { return clients::get<AdNetwork3>(); }

}  // namespace

void AdAdapter::describe(Schema<AdAdapter>& schema) {
    schema.field("Network1ID", &AdAdapter::Network1ID)
        .field("Network2AdUnitID", &AdAdapter::Network2AdUnitID)
        .field("Network2RewardID", &AdAdapter::Network2RewardID)
        .field("Network3GameID", &AdAdapter::Network3GameID)
        .field("Network3PlacementId", &AdAdapter::Network3PlacementId)
        .field("IsEnableNetwork3Interstital", &AdAdapter::IsEnableNetwork3Interstital)
        .field("IsEnableNetwork3Reward", &AdAdapter::IsEnableNetwork3Reward)
        .field("IsRewardVideoRequested", &AdAdapter::IsRewardVideoRequested)
        .field("IsRequestedNetwork2RewardedVideo", &AdAdapter::IsRequestedNetwork2RewardedVideo)
        .field("IsNetwork3AdRequested", &AdAdapter::IsNetwork3AdRequested)
        .field("IsNetwork3VideoRequested", &AdAdapter::IsNetwork3VideoRequested)
        .field("IsVideoRewarded", &AdAdapter::IsVideoRewarded)
        .field("RequestCount", &AdAdapter::RequestCount)
        .operation("LoadNetwork1Interstitial", &AdAdapter::LoadNetwork1Interstitial)
        .operation("IsNetwork1InterstitialAvailable", &AdAdapter::IsNetwork1InterstitialAvailable)
        .operation("ShowNetwork1Interstitial", &AdAdapter::ShowNetwork1Interstitial)
        .operation("IsNetwork1RewardVideoAvailable", &AdAdapter::IsNetwork1RewardVideoAvailable)
        .operation("ShowNetwork1RewardVideo", &AdAdapter::ShowNetwork1RewardVideo)
        .operation("ValidateIntegration", &AdAdapter::ValidateIntegration)
        .operation("RequestNetwork2Interstitial", &AdAdapter::RequestNetwork2Interstitial)
        .operation("ShowNetwork2Interstitial", &AdAdapter::ShowNetwork2Interstitial)
        .operation("RequestNetwork2RewardedVideo", &AdAdapter::RequestNetwork2RewardedVideo)
        .operation("ShowNetwork2RewardedVideo", &AdAdapter::ShowNetwork2RewardedVideo)
        .operation("ShowNetwork3Ad", &AdAdapter::ShowNetwork3Ad)
        .operation("ShowNetwork3RewardedVideoAd", &AdAdapter::ShowNetwork3RewardedVideoAd)
        .operation("OnApplicationPause", &AdAdapter::onApplicationPause)
        .operation("RewardedVideoAdClosedEvent", &AdAdapter::RewardedVideoAdClosedEvent);
    // The ad object itself is not exposed, only whether there is one.
    describeReading(schema, "Network2Interstitial",
                    [](AdAdapter& self) { return self.Network2Interstitial != nullptr; });
}

void AdAdapter::onCreate() {
    // The ids must be complete before onStart hands them to the networks. A subclass that
    // overrides onCreate has to call this one, as AdController does.
    if (Network1ID.empty()) Network1ID = product::value("ads.network1Key");
    if (Network2AdUnitID.empty()) Network2AdUnitID = product::value("ads.network2Unit");
    if (Network2RewardID.empty()) Network2RewardID = product::value("ads.network2VideoUnit");
    if (Network3GameID.empty()) Network3GameID = product::value("ads.network3Game");
}

void AdAdapter::onStart() {
    network2().initialise(Network2AdUnitID);
    network2().rewardedVideo().listen(network2VideoReports.sender());
    // Both listeners are in place before network 1 is initialised below, so that events raised
    // during its start are not missed.
    network1().interstitialEvents.add({this, &AdAdapter::onNetwork1Interstitial});
    network1().videoEvents.add({this, &AdAdapter::onNetwork1Video});
    if (network3().isSupported()) network3().initialise(Network3GameID);
    network1().initialise(Network1ID, AdNetwork1::Unit::rewardedVideo);
    network1().initialise(Network1ID, AdNetwork1::Unit::interstitial);
    network1().trackNetworkState();
}

void AdAdapter::onUpdate() {
    // Emptying the mailboxes here makes the handlers run in the update, so the flags and the ad
    // pointer need no lock. It also means that an interstitial is destroyed outside its own
    // callback.
    for (const AdReport& report : network2InterstitialReports.take()) onNetwork2Interstitial(report);
    for (const AdReport& report : network2VideoReports.take()) onNetwork2Video(report);
}

void AdAdapter::onApplicationPause(bool isPaused) {
    log::debug("OnApplicationPause = {}", log::flag(isPaused));
    network1().setApplicationPaused(isPaused);
}

void AdAdapter::ValidateIntegration() { network1().checkIntegration(); }

// Interstitials.

bool AdAdapter::IsNetwork1InterstitialAvailable() const { return network1().isInterstitialReady(); }

void AdAdapter::LoadNetwork1Interstitial() {
    if (!IsNetwork1InterstitialAvailable()) network1().loadInterstitial();
}

void AdAdapter::RequestNetwork2Interstitial() {
    // An existing object is either loading, ready or on display, and a further request is ignored
    // until a failed load or the closing drops it.
    if (Network2Interstitial) return;
    Network2Interstitial = network2().createInterstitial();
    // The listener is set before the load starts, so that no report of the load can be lost.
    Network2Interstitial->listen(network2InterstitialReports.sender());
    Network2Interstitial->load(CreateAdRequest(), Network2AdUnitID);
}

// An ad of network 2 that is still loading counts as nothing to show. Network three always gets
// false here, since its show is not answered at once but through a callback.
bool AdAdapter::tryInterstitial(Network network) {
    if (network == Network::one && IsNetwork1InterstitialAvailable()) {
        network1().showInterstitial();
    } else if (network == Network::two && Network2Interstitial && Network2Interstitial->isLoaded()) {
        Network2Interstitial->show();
    } else {
        return false;
    }
    return true;
}

void AdAdapter::ShowNetwork1Interstitial() {
    if (!tryInterstitial(Network::one)) onNoInterstitial(Network::one);
}

void AdAdapter::ShowNetwork2Interstitial() {
    if (!tryInterstitial(Network::two)) onNoInterstitial(Network::two);
}

void AdAdapter::ShowNetwork3Ad() {
    if (IsNetwork3AdRequested) return;
    if (!network3().isReady()) return onNetwork3NotReady();
    // Set before the call, because a callback that came during it would clear the flag first, and
    // setting it afterwards would block every later interstitial of network 3.
    IsNetwork3AdRequested = true;
    network3().showInterstitial({this, &AdAdapter::AdCallbackhandler});
}

void AdAdapter::AdCallbackhandler(AdNetwork3::Result result) {
    IsNetwork3AdRequested = false;
    // Any other result needs no action. The hook is told that network 3 was the one that failed,
    // so it can avoid asking it again.
    if (result == AdNetwork3::Result::failed) onNoInterstitial(Network::three);
}

// Rewarded videos.

bool AdAdapter::IsNetwork1RewardVideoAvailable() const { return network1().isVideoAvailable(); }

void AdAdapter::RequestNetwork2RewardedVideo() {
    // The flag stays set while a video is loading or waiting to be shown, so repeated calls cost
    // nothing. A failed load, a reward or the closing clears it.
    if (IsRequestedNetwork2RewardedVideo) return;
    IsRequestedNetwork2RewardedVideo = true;
    network2().rewardedVideo().load(CreateAdRequest(), Network2RewardID);
}

// Meant for networks one and two only: whatever is not one is treated as two.
bool AdAdapter::tryVideo(Network network) {
    const bool first = network == Network::one;
    if (!(first ? IsNetwork1RewardVideoAvailable() : network2().rewardedVideo().isLoaded())) return false;
    // The state is set up before the show so that events arriving during it find it ready.
    // Clearing the reward keeps one earned by an earlier video from being credited to this one.
    IsRewardVideoRequested = owesVideoResult = true;
    clearReward();
    first ? network1().showVideo() : network2().rewardedVideo().show();
    return true;
}

void AdAdapter::showVideo(Network network) {
    // While a video is showing, the call does nothing at all: the hook is not called either, so no
    // substitute is started on top of it.
    if (!IsRewardVideoRequested && !tryVideo(network)) onNoVideo(network);
}

void AdAdapter::ShowNetwork1RewardVideo() { showVideo(Network::one); }
void AdAdapter::ShowNetwork2RewardedVideo() { showVideo(Network::two); }

void AdAdapter::ShowNetwork3RewardedVideoAd() {
    if (IsRewardVideoRequested || IsNetwork3VideoRequested) return;
    // owesVideoResult is left alone, since the result of network 3 comes to this adapter's own
    // callback and goes to the hub from there.
    IsNetwork3VideoRequested = IsRewardVideoRequested = true;
    network3().showVideo(Network3PlacementId, {this, &AdAdapter::VideoAdCallbackhandler});
}

void AdAdapter::VideoAdCallbackhandler(AdNetwork3::Result result) {
    // The flags are cleared before the hook runs. The hook may start a video of another network,
    // which sets IsRewardVideoRequested again, and clearing it afterwards would wipe that out.
    IsNetwork3VideoRequested = IsRewardVideoRequested = false;
    if (result == AdNetwork3::Result::failed) return onNoVideo(Network::three);
    // Only a finished video counts as watched; a result that is neither failed nor finished is
    // passed on as false.
    if (AdManager::instance)
        AdManager::instance->VideoWatchedSuccessfully(result == AdNetwork3::Result::finished);
}

void AdAdapter::reportVideoEnd(bool rewarded) {
    // The exchange makes the report happen at most once per shown video. If two adapters hear the
    // same closing, only the one whose flag is true speaks, and a second closing finds it false.
    // The flag is used up even when there is no AdManager.
    if (std::exchange(owesVideoResult, false) && AdManager::instance)
        AdManager::instance->VideoWatchedSuccessfully(rewarded);
}

// The events of networks 1 and 2.

void AdAdapter::dispatch(const AdReport& report, std::span<const Handler> handlers) {
    // An event that is missing from the table is dropped without a log line; an entry without an
    // action is only logged.
    const auto handler = std::ranges::find(handlers, report.event, &Handler::event);
    if (handler == handlers.end()) return;
    log::debug("{} {}", handler->name, report.detail);
    if (handler->action) (this->*handler->action)();
}

void AdAdapter::onNetwork1Interstitial(const AdReport& report) {
    // No entry has an action, so the interstitial events of network 1 change no state here.
    static constexpr Handler handlers[]{
        {AdEvent::loaded, "InterstitialAdReadyEvent"},
        {AdEvent::loadFailed, "InterstitialAdLoadFailedEvent"},
        {AdEvent::showSucceeded, "InterstitialAdShowSucceededEvent"},
        {AdEvent::showFailed, "InterstitialAdShowFailedEvent"},
        {AdEvent::clicked, "InterstitialAdClickedEvent"},
        {AdEvent::opened, "InterstitialAdOpenedEvent"},
        {AdEvent::closed, "InterstitialAdClosedEvent"},
    };
    dispatch(report, handlers);
}

void AdAdapter::onNetwork1Video(const AdReport& report) {
    // The reward is collected between two events: opened, rewarded, closed reports true, while
    // opened, closed reports false.
    static constexpr Handler handlers[]{
        {AdEvent::availabilityChanged, "RewardedVideoAvailabilityChangedEvent"},
        {AdEvent::opened, "RewardedVideoAdOpenedEvent", &AdAdapter::clearReward},
        {AdEvent::started, "RewardedVideoAdStartedEvent"},
        {AdEvent::ended, "RewardedVideoAdEndedEvent"},
        {AdEvent::rewarded, "RewardedVideoAdRewardedEvent", &AdAdapter::RewardedVideoAdRewardedEvent},
        {AdEvent::closed, "RewardedVideoAdClosedEvent", &AdAdapter::RewardedVideoAdClosedEvent},
        {AdEvent::showFailed, "RewardedVideoAdShowFailedEvent", &AdAdapter::RewardedVideoAdShowFailedEvent},
    };
    dispatch(report, handlers);
}

void AdAdapter::onNetwork2Interstitial(const AdReport& report) {
    // Dropping the ad after a failed load or the closing is what lets RequestNetwork2Interstitial
    // create the next one.
    static constexpr Handler handlers[]{
        {AdEvent::loaded, "HandleOnAdLoaded"},
        {AdEvent::loadFailed, "HandleOnAdFailedToLoad", &AdAdapter::dropNetwork2Interstitial},
        {AdEvent::opened, "HandleOnAdOpened"},
        {AdEvent::closed, "HandleOnAdClosed", &AdAdapter::dropNetwork2Interstitial},
        {AdEvent::leftApplication, "HandleOnAdLeftApplication"},
    };
    dispatch(report, handlers);
}

void AdAdapter::onNetwork2Video(const AdReport& report) {
    static constexpr Handler handlers[]{
        {AdEvent::loaded, "HandleRewardBasedVideoLoaded"},
        {AdEvent::loadFailed, "HandleRewardBasedVideoFailedToLoad",
         &AdAdapter::HandleRewardBasedVideoFailedToLoad},
        {AdEvent::opened, "HandleRewardBasedVideoOpened", &AdAdapter::clearReward},
        {AdEvent::started, "HandleRewardBasedVideoStarted", &AdAdapter::clearReward},
        {AdEvent::rewarded, "HandleRewardBasedVideoRewarded", &AdAdapter::HandleRewardBasedVideoRewarded},
        {AdEvent::closed, "HandleRewardBasedVideoClosed", &AdAdapter::HandleRewardBasedVideoClosed},
        {AdEvent::leftApplication, "HandleRewardBasedVideoLeftApplication"},
    };
    dispatch(report, handlers);
}

void AdAdapter::RewardedVideoAdRewardedEvent() {
    IsRewardVideoRequested = false;
    // The reward is only noted here; the hub hears of it when the video closes.
    IsVideoRewarded = true;
}

void AdAdapter::RewardedVideoAdClosedEvent() {
    IsRewardVideoRequested = false;
    reportVideoEnd(IsVideoRewarded);
}

// No other event follows, and the flag would refuse every later video of the launch.
void AdAdapter::RewardedVideoAdShowFailedEvent() { IsRewardVideoRequested = owesVideoResult = false; }

void AdAdapter::HandleRewardBasedVideoFailedToLoad() {
    // Must be cleared before the retry, which would otherwise return at once. The first failure
    // finds RequestCount at 0, raises it to 1 and loads again; a second failure in a row stops
    // there. A reward or a closing sets the count back to 0.
    IsRequestedNetwork2RewardedVideo = false;
    if (RequestCount > 0) return;
    RequestCount = 1;
    RequestNetwork2RewardedVideo();
}

void AdAdapter::HandleRewardBasedVideoRewarded() {
    IsVideoRewarded = true;
    releaseNetwork2Video();
}

void AdAdapter::HandleRewardBasedVideoClosed() {
    // The order matters: the result is reported first, then the release clears the request flag,
    // and only then can the request for the next video get through.
    reportVideoEnd(IsVideoRewarded);
    releaseNetwork2Video();
    RequestNetwork2RewardedVideo();
}

void AdAdapter::releaseNetwork2Video() {
    RequestCount = 0;
    IsRequestedNetwork2RewardedVideo = IsRewardVideoRequested = false;
}

}  // namespace ridgerun

/*
 * Plays an ad network with the house card and reports through two events, one for each kind of ad.
 * Interstitials load on request; a video loads shortly after `initialise` and again after each one
 * ends. A show must pass `mayShow`, then uses up the loaded ad, opens the card and raises the
 * opening events, and the card's callback raises the closing ones.
 */
#include "platform/clients/AdNetworks.h"
#include "platform/clients/local/HouseNetwork.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

class HouseNetwork1 final : public HouseNetwork, public AdNetwork1 {
public:
    void initialise(std::string_view appKey, Unit unit) override {
        initialised = !appKey.empty();
        // An empty key still schedules the load, which then reports the video as unavailable.
        if (unit == Unit::rewardedVideo && !videoLoaded) after(loadSeconds, &HouseNetwork1::loadVideo);
    }

    void trackNetworkState() override { tracksNetwork = true; }
    void setApplicationPaused(bool paused) override { applicationPaused = paused; }

    void checkIntegration() override {
        log::debug("Network 1: initialised={} can serve={}", log::flag(initialised), log::flag(canServe()));
    }

    void loadInterstitial() override {
        after(loadSeconds, [this] {
            // Asked after the delay, so a connection lost within that quarter of a second fails
            // the load. A failed load also drops an interstitial that was ready before.
            interstitialLoaded = canServe();
            interstitialEvents.raise({interstitialLoaded ? AdEvent::loaded : AdEvent::loadFailed});
        });
    }

    bool isInterstitialReady() const override { return interstitialLoaded; }

    void showInterstitial() override {
        if (!mayShow(interstitialLoaded, interstitialEvents)) return;
        // Cleared before any event is raised, so a listener that asks sees the ad as used up.
        interstitialLoaded = false;
        card->show(HouseAdCard::Kind::interstitial, number,
                   {this, [this](bool) { interstitialEvents.raise({AdEvent::closed}); }});
        interstitialEvents.raise({AdEvent::opened});
        interstitialEvents.raise({AdEvent::showSucceeded});
    }

    // Until tracking is turned on, a loaded video counts as available even offline.
    bool isVideoAvailable() const override { return videoLoaded && (!tracksNetwork || canServe()); }

    void showVideo() override {
        if (!mayShow(isVideoAvailable(), videoEvents)) return;
        setVideoLoaded(false);
        card->show(HouseAdCard::Kind::video, number, {this, &HouseNetwork1::endVideo});
        videoEvents.raise({AdEvent::opened});
        videoEvents.raise({AdEvent::started});
    }

private:
    static constexpr int number = 1;

    /// Reports a show that cannot happen.
    bool mayShow(bool ready, const Event<const AdReport&>& events) const {
        if (ready && !applicationPaused) return true;
        // A ready ad gets here only if the app is paused, so `ready` alone picks the reason.
        events.raise({AdEvent::showFailed, ready ? "the app is not in front" : "nothing is loaded"});
        return false;
    }

    void loadVideo() { setVideoLoaded(initialised); }

    void setVideoLoaded(bool loaded) {
        videoLoaded = loaded;
        // The detail is the availability, not `loaded`: with tracking on and no network, a video
        // that has just loaded is still reported as unavailable.
        videoEvents.raise({AdEvent::availabilityChanged, std::string{log::flag(isVideoAvailable())}});
    }

    void endVideo(bool watched) {
        videoEvents.raise({AdEvent::ended});
        // The reward comes between `ended` and `closed`, so a listener knows of it by the time the
        // ad closes.
        if (watched) videoEvents.raise({AdEvent::rewarded});
        videoEvents.raise({AdEvent::closed});
        after(loadSeconds, &HouseNetwork1::loadVideo);
    }

    bool tracksNetwork = false;
    bool applicationPaused = false;
    bool interstitialLoaded = false;
    bool videoLoaded = false;
};

const Registration<HouseNetwork1> registration{"HouseNetwork1"};

}  // namespace
}  // namespace ridgerun

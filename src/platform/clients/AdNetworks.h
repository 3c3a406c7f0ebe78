#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Callback.h"

// The three ad networks. Each has its own way of loading, showing and reporting; see docs/services.md.
namespace ridgerun {

enum class AdEvent {
    loaded,
    loadFailed,
    availabilityChanged,
    opened,
    showSucceeded,
    showFailed,
    started,
    clicked,
    leftApplication,
    ended,
    rewarded,
    closed,
};

struct AdReport {
    AdEvent event;
    std::string detail{};  ///< For the log: the error, the reward or the new availability.
};

/// One client for the whole launch. It loads interstitials on request and videos by itself.
class AdNetwork1 {
public:
    enum class Unit { rewardedVideo, interstitial };

    virtual ~AdNetwork1() = default;

    virtual void initialise(std::string_view appKey, Unit unit) = 0;
    /// From now on videos stop being available while the device is offline.
    virtual void trackNetworkState() = 0;
    virtual void setApplicationPaused(bool paused) = 0;
    /// Writes its findings to the log.
    virtual void checkIntegration() = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    virtual bool isVideoAvailable() const = 0;
    /// Ends in `closed` or in `showFailed`.
    virtual void showVideo() = 0;

    Event<const AdReport&> interstitialEvents;
    Event<const AdReport&> videoEvents;
};

/// Hands out ad objects, which report from another thread.
class AdNetwork2 {
public:
    /// What an app may say about the ad it wants. This game says nothing.
    struct Request {};

    class Ad {
    public:
        virtual ~Ad() = default;

        /// `listener` is not called on the main thread, so it must not touch the scene.
        virtual void listen(std::function<void(AdReport)> listener) = 0;
        virtual void load(const Request& request, std::string_view unitId) = 0;
        virtual bool isLoaded() const = 0;
        /// Ends in `closed`, and uses the loaded ad up.
        virtual void show() = 0;
    };

    virtual ~AdNetwork2() = default;

    virtual void initialise(std::string_view appId) = 0;
    virtual std::unique_ptr<Ad> createInterstitial() = 0;
    /// There is only one, shared by all who ask.
    virtual Ad& rewardedVideo() = 0;
};

/// Needs no loading, and answers each show with one result.
class AdNetwork3 {
public:
    enum class Result { failed, skipped, finished };

    virtual ~AdNetwork3() = default;

    virtual bool isSupported() const = 0;
    virtual void initialise(std::string_view gameId) = 0;
    virtual bool isReady() const = 0;
    virtual void showInterstitial(Callback<Result> onResult) = 0;
    virtual void showVideo(std::string_view placement, Callback<Result> onResult) = 0;
};

}  // namespace ridgerun

#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Callback.h"

namespace ridgerun {

using PushData = std::map<std::string, std::string>;

/// A push for the service to deliver later. The members are named as the service names them.
struct PushPost {
    std::optional<PushData> data{};
    PushData contents{};  ///< The text, by language.
    std::vector<std::string> include_player_ids{};
    std::string send_after{};  ///< As `formatSendTime` writes it.
};

/// "Sunday, 31 January 2027 09:00:00".
std::string formatSendTime(std::chrono::sys_seconds time);
std::optional<std::chrono::sys_seconds> parseSendTime(std::string_view text);

/// A push that has reached the device.
struct Push {
    std::string body;
    std::optional<PushData> data{};
};

/// The push-notification service. Answers come later, on the main thread.
class PushClient {
public:
    struct Ids {
        std::string user{};
        std::optional<std::string> token{};  ///< Absent while the device is not registered.
    };
    struct Subscription {
        bool subscribed = false;
        std::string user{};
    };

    virtual ~PushClient() = default;

    virtual void setVerbose(bool verbose) = 0;
    /// Pushes that arrive while the game is in front are shown as notifications too.
    virtual void start(std::string_view appId, Callback<Push> onReceived, Callback<Push> onOpened) = 0;
    virtual Subscription subscription() const = 0;
    virtual void askForIds(Callback<Ids> onAnswer) = 0;
    /// `onResult` hears whether the service took it.
    virtual void post(const PushPost& post, Callback<bool> onResult) = 0;
    /// Takes the app's notifications out of the tray.
    virtual void clearNotifications() = 0;

    // Each with a description of the change.
    Event<std::string> permissionChanged;
    Event<std::string> subscriptionChanged;
    Event<std::string> emailSubscriptionChanged;
};

}  // namespace ridgerun

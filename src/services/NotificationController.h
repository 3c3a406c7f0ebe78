#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "platform/clients/PushClient.h"
#include "platform/scene/Behaviour.h"
#include "platform/time/WallClock.h"

namespace ridgerun {

/// Brings lapsed players back: it keeps one reminder pending, as a push that the device sends to itself,
/// and pays the coins of a reminder that is opened.
class NotificationController final : public Behaviour {
public:
    enum class RewardType { None, Coins };

    static void describe(Schema<NotificationController>& schema);

    static inline Ref<NotificationController> instance;

    /// Starts the push service with `PushAppID`, or else with the id of the game's category.
    void initPushLocally();
    void initPushWithDisID(const std::string& appID, std::string_view projectId = {});
    /// Plans a reminder unless one is due within the next period.
    void GetTimeNSetNotification();
    /// Posts `count` reminders a period apart, from `lasttime` on; always at least one.
    void SetNotification(int count);
    void GoToNextNotification();

    static void HandleNotificationReceived(const Push& push);
    static void HandleNotificationOpened(const Push& push);

    // For trying reminders out.

    void sendTestNotification(int delaySeconds);
    /// Moves the stored plan on by `count` periods, at least one, without posting.
    void checkNotificationTime(int count);
    /// The time since the last planned reminder; negative while that lies ahead.
    static std::chrono::seconds GetFromLastTimer();

    std::string PushAppID;
    std::string GoogleProjectID;

private:
    void onCreate() override { instance = this; }
    void onStart() override;

    void Push_permissionObserver(std::string change);
    void Push_subscriptionObserver(std::string change);
    void Push_emailSubscriptionObserver(std::string change);

    std::chrono::hours period() const { return std::chrono::hours{std::max(duration, 1)}; }
    void planFromNow();
    void planAfterClockWentBack(double hoursAhead);
    /// Posts the entry whose turn it is to this device. `onResult` hears nothing if it cannot be tried.
    void post(std::chrono::seconds delay, const std::function<void(bool)>& onResult);
    std::optional<PushPost> nextEntry();
    void storePlan() const;

    // The reminders, as three lists of one length.
    std::vector<std::string> LocalNotifications;
    std::vector<RewardType> RewardTypeList;
    std::vector<int> RewardCoins;
    int duration = 48;  ///< Hours between reminders.

    int NotificationIndex = 0;
    int NoOfNotificationsToSet = 0;
    LocalTime lasttime{};  ///< The next reminder comes one period after this.
    LocalTime currentTime{};
};

constexpr std::string_view namesOf(NotificationController::RewardType) { return "None Coins"; }

}  // namespace ridgerun

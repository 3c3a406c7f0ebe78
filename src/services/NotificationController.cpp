/*
 * Starts the push client, plans the next reminder and pays the coins that an opened push carries.
 * Starting the client leads to a check of the stored plan against the clock; if a new reminder is
 * due, it is posted once the device's ids are known, and the result callback moves on to the next
 * text and stores the new time. These steps share lasttime, the base to which SetNotification adds
 * one period, so it must be set before that call.
 */
#include "services/NotificationController.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "platform/clients/Clients.h"
#include "platform/resources/Product.h"
#include "platform/scene/Describe.h"
#include "platform/settings/SettingsStore.h"
#include "services/CallbacksController.h"

namespace ridgerun {
namespace {

const Registration<NotificationController> registration{"NotificationController"};

/// The time of the last planned reminder.
constexpr std::string_view keyy = "NotificationTime";
// Only the presence of this key is tested; the text stored under it is not read.
constexpr std::string_view firstTimeKey = "firstTime";
// Holds the place in the reminder lists, so that the rotation carries on from one launch to the
// next.
constexpr std::string_view nextEntryKey = "LastUsedNotificationID";
/// How many reminders the plan holds at a time.
constexpr int TotalNotivationsCount = 1;

using Hours = std::chrono::duration<double, std::chrono::hours::period>;

PushClient& pushClient() { return clients::get<PushClient>(); }

std::optional<LocalTime> storedPlan() { return wallClock::parse(SettingsStore::getString(keyy)); }

/// False if `value` is no whole number. Any sender can reach the app, so a push never takes coins away.
bool payCoins(const std::string& value) {
    log::debug("coinsValue={}", value);
    const auto coins = strings::toInt(value);
    if (!coins) return false;
    // A negative number pays nothing but still counts as read: "-5" returns true, and the caller
    // goes on to clear the tray.
    if (*coins >= 0) {
        CallbacksController::instance->AddCoins(*coins, AdManager::RewardDescType::WatchVideo,
                                                AdManager::RewardType::Coins);
        log::debug("coins={}", *coins);
    }
    return true;
}

}  // namespace

void NotificationController::describe(Schema<NotificationController>& schema) {
    schema.field("LocalNotifications", &NotificationController::LocalNotifications)
        .field("RewardTypeList", &NotificationController::RewardTypeList)
        .field("RewardCoins", &NotificationController::RewardCoins)
        .field("duration", &NotificationController::duration)
        .field("PushAppID", &NotificationController::PushAppID)
        .field("GoogleProjectID", &NotificationController::GoogleProjectID)
        .field("NotificationIndex", &NotificationController::NotificationIndex)
        .field("NoOfNotificationsToSet", &NotificationController::NoOfNotificationsToSet)
        .field("instance", &instance)
        .operation("initPushLocally", &NotificationController::initPushLocally)
        .operation("GetTimeNSetNotification", &NotificationController::GetTimeNSetNotification)
        .operation("SetNotification", &NotificationController::SetNotification)
        .operation("GoToNextNotification", &NotificationController::GoToNextNotification)
        .operation("sendTestNotification", &NotificationController::sendTestNotification)
        .operation("checkNotificationTime", &NotificationController::checkNotificationTime)
        .operation("initPushWithDisID", &NotificationController::initPushWithDisID)
        .operation("GetFromLastTimer", &NotificationController::GetFromLastTimer);
    describeConstants(schema, {{"keyy", keyy}, {"TotalNotivationsCount", TotalNotivationsCount}});
    describeReading(schema, "lasttime",
                    [](NotificationController& self) { return wallClock::format(self.lasttime); });
    describeReading(schema, "currentTime",
                    [](NotificationController& self) { return wallClock::format(self.currentTime); });
}

void NotificationController::onStart() { pushClient().setVerbose(true); }

void NotificationController::initPushLocally() {
    log::debug("PushAppID={}", PushAppID);
    // An id set on the component wins over the product's own, which is looked up by the name of
    // the game category. With neither, the client is not started and no reminder is planned from
    // here.
    if (!PushAppID.empty()) return initPushWithDisID(PushAppID);
    const Attribute* builtIn =
        product::values().child("push")->attribute(toText(AdManager::instance->Game_Category));
    if (builtIn) initPushWithDisID(builtIn->value);
}

void NotificationController::initPushWithDisID(const std::string& appID, std::string_view /*projectId*/) {
    PushClient& client = pushClient();
    client.start(appID, {this, &HandleNotificationReceived}, {this, &HandleNotificationOpened});
    client.permissionChanged.add({this, &NotificationController::Push_permissionObserver});
    client.subscriptionChanged.add({this, &NotificationController::Push_subscriptionObserver});
    client.emailSubscriptionChanged.add({this, &NotificationController::Push_emailSubscriptionObserver});
    const auto [subscribed, user] = client.subscription();
    log::debug("Push subscribed={} user={}", log::flag(subscribed), user);
    // Planning comes last because it posts through the client started above.
    GetTimeNSetNotification();
}

void NotificationController::Push_permissionObserver(std::string change) {
    log::debug("Push permission: {}", change);
}

void NotificationController::Push_subscriptionObserver(std::string change) {
    log::debug("Push subscription: {}", change);
}

void NotificationController::Push_emailSubscriptionObserver(std::string change) {
    log::debug("Push e-mail subscription: {}", change);
}

void NotificationController::GetTimeNSetNotification() {
    currentTime = wallClock::now();
    if (!SettingsStore::has(firstTimeKey)) {
        log::debug("--------------- GetTimeNSetNotifications for firstTime");
        SettingsStore::setString(firstTimeKey, "false");
        planFromNow();
        // If the post never succeeds, the next launch finds this time passed and tries again.
        return storePlan();
    }

    // A time that cannot be read counts as passed.
    lasttime = storedPlan().value_or(currentTime);
    const auto ahead = lasttime - currentTime;
    log::debug("hours={}", std::chrono::duration_cast<std::chrono::hours>(ahead).count() % 24);
    log::debug("--------GetNSetNotifications diff={}s::hours={}", ahead.count(), Hours{ahead}.count());
    // A plan normally lies at most one period ahead, so a longer distance means that the clock was
    // set back. With a period of 24 hours, a plan 50 hours ahead is moved, one 10 hours ahead
    // stands, and one 2 hours past is replaced by a new one.
    if (ahead > period()) {
        planAfterClockWentBack(Hours{ahead}.count());
    } else if (ahead.count() <= 0) {
        planFromNow();
    }
}

void NotificationController::planFromNow() {
    NoOfNotificationsToSet = TotalNotivationsCount;
    // With the base at the present moment, the first reminder falls one period from now.
    lasttime = currentTime;
    SetNotification(NoOfNotificationsToSet);
}

// The new reminder stays on the grid of periods that runs through the one already planned.
void NotificationController::planAfterClockWentBack(double hoursAhead) {
    // The sums below are in whole hours and divide by this, so the period must be at least one
    // hour.
    const auto hours = static_cast<int>(period().count());
    const auto beyondGrid = static_cast<int>(std::lrint(hoursAhead) % hours);
    // The outer remainder turns a full period into 0 when the old plan lies exactly on the grid.
    // With 24 hours and a plan 50 hours ahead, beyondGrid is 2 and extra is 22.
    const int extra = (hours - beyondGrid) % hours;
    log::debug("extraTime={}", extra);

    // For 50 hours this is (24 - 50) / 24, which truncates to -1 and is clamped to 0.
    const int missing = (TotalNotivationsCount * hours - static_cast<int>(hoursAhead)) / hours;
    NoOfNotificationsToSet = std::clamp(missing, 0, TotalNotivationsCount);
    log::debug("Notification setCount 22222={}", NoOfNotificationsToSet);
    // The base lies one period before the reminder. In the same example it is 24 - 22 = 2 hours
    // from now, so SetNotification posts for 26 hours from now, exactly one period before the old
    // plan.
    lasttime =
        currentTime + period() * (TotalNotivationsCount - NoOfNotificationsToSet) - std::chrono::hours{extra};
    SetNotification(NoOfNotificationsToSet);
}

// Posts one reminder and, when that succeeds, calls itself for the rest, so each waits for the one
// before. A count of 2 posts twice and then stores the plan; a count of 0 still posts once.
void NotificationController::SetNotification(int count) {
    const LocalTime nextTime = lasttime + period();
    log::debug("SetNotification nextTime={0}:::tm={0}", Hours{nextTime - currentTime}.count());
    post(nextTime - currentTime, [this, nextTime, left = count - 1](bool posted) {
        if (!posted) {
            log::debug("Notification Falied to post");
            // lasttime has not moved yet, so what is stored is the time of the last reminder that
            // did get posted, or the base if there was none.
            return storePlan();
        }
        GoToNextNotification();
        // Must come before the next line, which either plans from this time or stores it.
        lasttime = nextTime;
        log::debug("Notification Posted Successful NotificationCount={}", left);
        left > 0 ? SetNotification(left) : storePlan();
    });
}

void NotificationController::post(std::chrono::seconds delay, const std::function<void(bool)>& onResult) {
    const auto onIds = [this, delay, onResult](const PushClient::Ids& ids) {
        // Without a token, or without an entry below, onResult is not called, so SetNotification
        // changes neither the plan nor the rotation.
        if (!ids.token) return log::debug("Error Device not recognised");
        auto reminder = nextEntry();
        if (!reminder) return;
        reminder->include_player_ids = {ids.user};
        // The plan is kept in local time but the send time is built from UTC, which works because
        // only the delay is passed between them.
        reminder->send_after = formatSendTime(wallClock::utcNow() + delay);
        pushClient().post(*reminder, {this, onResult});
    };
    pushClient().askForIds({this, onIds});
}

// The three lists are read side by side, so the shortest sets the limit: with 5 texts, 4 reward
// types and 3 amounts, only the first 3 entries are used.
std::optional<PushPost> NotificationController::nextEntry() {
    const auto entries =
        std::min({std::ssize(LocalNotifications), std::ssize(RewardTypeList), std::ssize(RewardCoins)});
    if (entries == 0) return std::nullopt;
    NotificationIndex = SettingsStore::getInt(nextEntryKey);
    // The stored place may lie outside the lists, for instance after they have become shorter; the
    // rotation then starts again.
    if (NotificationIndex < 0 || NotificationIndex >= entries) NotificationIndex = 0;

    PushPost reminder{.contents = {{"en", LocalNotifications[NotificationIndex]}}};
    // The coins travel under the key that HandleNotificationOpened looks for. Entries of another
    // type carry no data.
    if (RewardTypeList[NotificationIndex] == RewardType::Coins) {
        reminder.data = PushData{{"coins", toText(RewardCoins[NotificationIndex])}};
    }
    return reminder;
}

// Called only after a successful post, so a reminder that failed is tried again with the same
// text. The wrap goes by the texts alone; nextEntry checks the place against all three lists.
void NotificationController::GoToNextNotification() {
    if (++NotificationIndex >= std::ssize(LocalNotifications)) NotificationIndex = 0;
    SettingsStore::setInt(nextEntryKey, NotificationIndex);
}

void NotificationController::storePlan() const {
    // Must be written in the format that storedPlan parses, or the next launch takes the plan as
    // passed.
    SettingsStore::setString(keyy, wallClock::format(lasttime));
}

// Receiving a push pays nothing; coins are paid when it is opened.
void NotificationController::HandleNotificationReceived(const Push& push) {
    log::debug("Push received as a notification: {} {}", push.body, push.data.value_or(PushData{}));
}

void NotificationController::HandleNotificationOpened(const Push& push) {
    log::debug("{}", push.body);
    if (!push.data) {
        log::debug("[HandleNotificationOpened] Additional Data == null");
    } else {
        log::debug("{}", *push.data);
        const auto coins = push.data->find("coins");
        // A value that is no whole number leaves the push in the tray.
        if (coins != push.data->end() && !payCoins(coins->second)) return;
    }
    pushClient().clearNotifications();
}

// Uses up an entry of the rotation like a real reminder, but leaves lasttime and the stored plan
// alone.
void NotificationController::sendTestNotification(int delaySeconds) {
    post(std::chrono::seconds{delaySeconds}, [this](bool posted) {
        if (posted) GoToNextNotification();
    });
}

// Moves the stored plan on without posting anything. A count below 1 is taken as 1.
void NotificationController::checkNotificationTime(int count) {
    lasttime += period() * std::max(count, 1);
    storePlan();
}

// Negative while the reminder is still ahead: one planned for 2 hours from now gives -7200
// seconds. Without a readable plan the result is zero.
std::chrono::seconds NotificationController::GetFromLastTimer() {
    if (const auto planned = storedPlan()) return wallClock::now() - *planned;
    log::debug("Not saved time..");
    return {};
}

}  // namespace ridgerun

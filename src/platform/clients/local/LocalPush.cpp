/*
 * Imitates a push service with a JSON list in the settings. A post is checked and stored with its
 * due time, and nothing watches the clock afterwards: start is what looks for due pushes and
 * offers one on the banner. Accepting the banner removes the push from the list and reports it as
 * opened; otherwise it stays for a later start. Methods that change the list load it, edit it and
 * store it whole, so the settings remain the only copy.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/clients/PushClient.h"
#include "platform/clients/screens/Banner.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"
#include "platform/time/WallClock.h"

namespace ridgerun {
namespace {

using Json = nlohmann::json;

constexpr std::string_view storeKey = "device.pushes";
constexpr std::string_view thisDevice = "this-device";

struct KeptPush {
    std::int64_t due = 0;  ///< Seconds since 1970, in universal time.
    Push push;

    bool isDue() const { return due <= wallClock::utcNow().time_since_epoch().count(); }
};

std::vector<KeptPush> loadPushes() {
    std::vector<KeptPush> pushes;
    // Damage is logged rather than passed on. Pushes read before the damaged item are still
    // returned; text that cannot be parsed at all gives an empty list.
    try {
        for (const Json& item : Json::parse(SettingsStore::getString(storeKey, "[]"))) {
            KeptPush kept{item.at("due").get<std::int64_t>(), {item.at("body").get<std::string>()}};
            if (item.contains("data")) kept.push.data = item["data"].get<PushData>();
            pushes.push_back(std::move(kept));
        }
    } catch (const Json::exception& error) {
        log::error("The kept pushes are damaged: {}", error.what());
    }
    return pushes;
}

void storePushes(const std::vector<KeptPush>& pushes) {
    Json items = Json::array();
    for (const auto& [due, push] : pushes) {
        Json& item = items.emplace_back(Json{{"due", due}, {"body", push.body}});
        // The key is left out when there is no data, which is how loadPushes tells a push without
        // data from one with it.
        if (push.data) item["data"] = *push.data;
    }
    SettingsStore::setString(storeKey, items.dump());
}

/// Keeps posted pushes in the settings. Those that are due make up the tray, and each launch offers the
/// newest of them until one is opened.
class LocalPush final : public Behaviour, public PushClient {
public:
    static void describe(Schema<LocalPush>& schema) { schema.field("banner", &LocalPush::banner); }

    void setVerbose(bool on) override { verbose = on; }

    void start(std::string_view appId, Callback<Push> onReceived, Callback<Push> onOpened) override {
        registered = !appId.empty();
        received = std::move(onReceived);
        opened = std::move(onOpened);
        // An empty appId leaves the client unregistered: no events are raised, nothing is offered,
        // and keep refuses posts.
        if (!registered) return;
        after(0, [this] {
            permissionChanged.raise("granted");
            subscriptionChanged.raise("subscribed");
            offerNewest();
        });
    }

    Subscription subscription() const override { return {registered, std::string{thisDevice}}; }

    void askForIds(Callback<Ids> onAnswer) override {
        Ids ids{std::string{thisDevice}};
        if (registered) ids.token = thisDevice;
        after(0, [onAnswer, ids] { onAnswer(ids); });
    }

    void post(const PushPost& post, Callback<bool> onResult) override {
        // The capture runs keep at once, so the push is already stored when post returns; only the
        // answer is delayed.
        after(0, [onResult, kept = keep(post)] { onResult(kept); });
    }

    void clearNotifications() override {
        auto pushes = loadPushes();
        // Only the due pushes go. Those still waiting for their time are kept.
        std::erase_if(pushes, [](const KeptPush& kept) { return kept.isDue(); });
        storePushes(pushes);
    }

private:
    bool keep(const PushPost& post) const {
        const auto time = parseSendTime(post.send_after);
        const auto text = post.contents.find("en");
        const bool forThisDevice = std::ranges::count(post.include_player_ids, thisDevice) > 0;
        // A post is kept only if the client is registered, the send time can be read, there is an
        // "en" text and this device is among the receivers. The check must precede the use of time
        // and text below.
        if (!registered || !time || text == post.contents.end() || !forThisDevice) return false;

        auto pushes = loadPushes();
        pushes.push_back({time->time_since_epoch().count(), {text->second, post.data}});
        storePushes(pushes);
        if (verbose) log::debug("Push kept until {}", post.send_after);
        return true;
    }

    void offerNewest() {
        std::optional<KeptPush> newest;
        for (const KeptPush& kept : loadPushes()) {
            // With >= the later entry wins a tie: if 100, 200 and 200 are due, the third is
            // offered.
            if (kept.isDue() && (!newest || kept.due >= newest->due)) newest = kept;
        }
        if (!newest) return;
        received(newest->push);
        // Takes a copy of the push, since newest is gone by the time the player answers.
        const auto onAnswer = [this, offered = *newest](bool accepted) {
            if (accepted) open(offered);
        };
        banner->show(newest->push.body, {this, onAnswer});
    }

    void open(const KeptPush& offered) {
        // Loaded afresh, because pushes may have been posted or cleared while the banner was up.
        auto pushes = loadPushes();
        std::erase_if(pushes, [&](const KeptPush& kept) { return kept.due == offered.due; });
        storePushes(pushes);
        opened(offered.push);
    }

    Ref<Banner> banner;
    Callback<Push> received;
    Callback<Push> opened;
    bool registered = false;
    bool verbose = false;
};

const Registration<LocalPush> registration{"LocalPush"};

}  // namespace
}  // namespace ridgerun

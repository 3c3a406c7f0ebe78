#include "platform/clients/Clients.h"
#include "services/NotificationController.h"
#include "services/Services.h"

namespace ridgerun {
namespace {

/// Records what is posted, and answers as told.
struct ScriptedPush final : PushClient {
    void setVerbose(bool) override {}
    void start(std::string_view, Callback<Push>, Callback<Push> onOpened) override { open = onOpened; }
    Subscription subscription() const override { return {}; }
    void askForIds(Callback<Ids> onAnswer) override { onAnswer({"me", token}); }
    void post(const PushPost& post, Callback<bool> onResult) override {
        posts.push_back(post);
        onResult(accepts);
    }
    void clearNotifications() override { ++clearings; }

    std::optional<std::string> token = "token";
    bool accepts = true;
    std::vector<PushPost> posts;
    Callback<Push> open;
    int clearings = 0;
};

/// Every launch is at 2027-01-31 09:00, a Sunday.
class Reminders : public Services {
protected:
    void launchWithPlan(std::string_view planned) {
        play("clock \"2027-01-31 09:00:00\"");
        relaunch();
        SettingsStore::setString("firstTime", "false");
        SettingsStore::setString("NotificationTime", planned);
        push->posts.clear();
        clients::replace<PushClient>(push);
        launch();
    }

    static std::string plan() { return SettingsStore::getString("NotificationTime"); }

    std::shared_ptr<ScriptedPush> push = std::make_shared<ScriptedPush>();
};

TEST_F(Reminders, OneIsKeptPendingOnTheGrid) {
    const struct {
        std::string_view stored, planned;
        std::size_t posts;
    } cases[]{
        {"2027-01-31 07:00:00", "2027-02-02 09:00:00", 1},  // Passed.
        {"2027-02-01 23:00:00", "2027-02-01 23:00:00", 0},  // Still ahead.
        {"2027-02-02 09:00:00", "2027-02-02 09:00:00", 0},  // Exactly one period ahead.
        {"2027-02-04 13:00:00", "2027-02-02 13:00:00", 1},  // The clock went back: 100 hours give 52,
        {"2027-02-04 09:00:00", "2027-02-04 09:00:00", 1},  // 96 give 96,
        {"2027-02-02 09:30:00", "2027-02-04 09:00:00", 1},  // and so do 48.5.
        {"damaged", "2027-02-02 09:00:00", 1},
    };
    for (const auto& [stored, planned, posts] : cases) {
        launchWithPlan(stored);
        EXPECT_EQ(plan(), planned) << stored;
        EXPECT_EQ(push->posts.size(), posts) << stored;
    }
}

TEST_F(Reminders, EntriesTakeTurnsAndAnIndexBeyondThemStartsOver) {
    SettingsStore::setInt("LastUsedNotificationID", 7);
    std::vector<std::string> coinsOffered;
    for (int i = 0; i < 4; ++i) {
        launchWithPlan("2027-01-01 00:00:00");
        const PushPost& post = push->posts.at(0);
        coinsOffered.push_back(post.data ? post.data->at("coins") : "none");
        EXPECT_EQ(post.send_after, "Tuesday, 02 February 2027 09:00:00");
        EXPECT_THAT(post.include_player_ids, testing::ElementsAre("me"));
    }
    EXPECT_THAT(coinsOffered, testing::ElementsAre("500", "none", "1000", "500"));
}

TEST_F(Reminders, AFailureLeavesThePlanForTheNextLaunch) {
    push->accepts = false;
    launchWithPlan("2027-01-01 00:00:00");
    EXPECT_EQ(plan(), "2027-01-31 09:00:00");
    EXPECT_FALSE(SettingsStore::has("LastUsedNotificationID"));

    push->token.reset();
    launchWithPlan("2027-01-01 00:00:00");
    EXPECT_EQ(plan(), "2027-01-01 00:00:00");
    EXPECT_TRUE(push->posts.empty());
}

TEST_F(Reminders, OnlyASoundCoinsValuePays) {
    launchWithPlan("2027-02-01 00:00:00");
    push->open({"text", PushData{{"coins", "many"}}});
    EXPECT_EQ(push->clearings, 0);
    push->open({"text", PushData{{"coins", "-500"}}});
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(object("CoinsAdded").isActive());
    push->open({"text", PushData{{"coins", "250"}}});
    EXPECT_EQ(coins(), 250);
    EXPECT_EQ(push->clearings, 2);
}

}  // namespace
}  // namespace ridgerun

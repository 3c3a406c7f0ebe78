#include <gmock/gmock.h>
#include <deque>
#include <thread>

#include "driver/Session.h"
#include "editor/store/LevelDocument.h"
#include "editor/store/StoredLevels.h"
#include "endurance/Child.h"
#include "endurance/Round.h"
#include "platform/base/Random.h"
#include "platform/clients/CloudStore.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "support/Nginx.h"

namespace ridgerun {
namespace {

constexpr int clients = 32;
constexpr int mostTries = 500;

/// One device, which asks the cloud store one thing at a time.
class Publisher {
public:
    Publisher(const std::string& host, int seed) : session({.seed = seed, .host = host}) {}

    /// Reports "refused" for each refusal, and then how the level came back.
    void publishAndFetch(const Child::Report& report) {
        const CloudKey key{"ULevel", "levelname", storedLevels::drawCode()};
        CloudObject level;
        level.set("xml", LevelDocument{.pieces = std::vector(
                                           100, LevelDocument::Piece{"Long1", Random::shared().real()})}
                             .write());

        const auto save = [&](const auto& done) { return CloudStore::current().save(key, level, done); };
        const auto find = [&](const auto& done) { return CloudStore::current().find(key, done); };
        insist(save, report);
        const auto found = insist(find, report).objects;
        const auto copies = std::ranges::count(found, level.fields, &CloudObject::fields);
        report(copies == 1 ? "intact" : fmt::format("{} copies", copies));
    }

private:
    CloudReply insist(const std::function<Routine(const CloudStore::Completion&)>& ask,
                      const Child::Report& report) {
        for (int tries = 0; tries < mostTries; ++tries) {
            std::optional<CloudReply> reply;
            runner.run(ask({&runner, [&](const CloudReply& answer) { reply = answer; }}));
            while (!reply) session.passFrames(1);
            if (reply->error.empty()) return *reply;
            report("refused");
            // The server's limits count real time, not the game's.
            std::this_thread::sleep_for(std::chrono::milliseconds{100});
        }
        return {};
    }

    struct Runner final : Behaviour {};

    Session session;
    Runner& runner = scene::create("Runner").add<Runner>();
};

TEST(Crowd, GetsBackEveryLevelThatTheServerAccepted) {
    // All of them share one address, so its limits are raised, though not so far that it refuses nobody.
    const Nginx server{
        {{"rate=30r/m", "rate=100r/s"}, {"rate=20r/s", "rate=2000r/s"}, {"stderr warn", "stderr crit"}}};
    const int levelsEach = forThisRound(4, 63);
    std::deque<Child> crowd;
    for (int seed = 1; seed <= clients; ++seed) {
        crowd.emplace_back([&](const Child::Report& report) {
            Publisher publisher{server.address(), seed};
            for (int i = 0; i < levelsEach; ++i) publisher.publishAndFetch(report);
        });
    }

    std::map<std::string, int> outcomes;
    for (Child& client : crowd) {
        while (const auto line = client.nextLine()) ++outcomes[*line];
    }
    int stored = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{server.published()})
        stored += entry.is_regular_file();
    fmt::print("{} clients: {} levels intact, {} stored, {} refusals\n", clients, outcomes["intact"], stored,
               outcomes["refused"]);
    EXPECT_EQ(outcomes["intact"], clients * levelsEach);
    EXPECT_EQ(stored, clients * levelsEach);
}

}  // namespace
}  // namespace ridgerun

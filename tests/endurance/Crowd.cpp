#include <gmock/gmock.h>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "driver/Script.h"
#include "driver/Session.h"
#include "editor/store/LevelDocument.h"
#include "editor/store/LevelParser.h"
#include "editor/store/StoredLevels.h"
#include "endurance/Child.h"
#include "endurance/Round.h"
#include "platform/base/Random.h"
#include "platform/clients/CloudStore.h"
#include "platform/net/Web.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/settings/SettingsStore.h"
#include "support/Nginx.h"

namespace ridgerun {
namespace {

/// Honest devices, in pairs that start from the same seed and so draw the same codes.
constexpr int clients = 32;
/// Others that send hand-made requests, each with the seed of a pair, under the codes that the pair draws.
constexpr int meddlers = 4;
constexpr int mostTries = 500;
constexpr int tooMany = 429;
constexpr int mostCodes = 20;
constexpr std::size_t piecesInALevel = 100;

/// One device, which asks the cloud store one thing at a time.
class Publisher {
public:
    Publisher(const std::string& host, int device)
        : device(device), session({.seed = 1 + device / 2, .host = host}) {}

    /// Reports "taken" for each code that another had, and then how the level came back.
    void publishAndFetch(const Child::Report& report) {
        CloudObject level;
        level.set("xml", LevelDocument{.theme = device,
                                       .pieces = std::vector(
                                           piecesInALevel,
                                           LevelDocument::Piece{"Long1", 30 * Random::shared().real()})}
                             .write());
        for (int codes = 0; codes < mostCodes; ++codes) {
            const CloudKey key{"ULevel", "levelname", storedLevels::drawCode()};
            const auto save = [&](const auto& done) { return CloudStore::current().save(key, level, done); };
            const auto find = [&](const auto& done) { return CloudStore::current().find(key, done); };
            if (insist(save, report).failure == CloudReply::Failure::taken) {
                report("taken");
                continue;
            }
            const auto found = insist(find, report).objects;
            report(!found.empty() && found.front().fields == level.fields ? "intact" : "lost");
            return;
        }
        report("no free code");
    }

private:
    /// Asks again while the server refuses for a while; a taken key is an answer.
    CloudReply insist(const std::function<Routine(const CloudStore::Completion&)>& ask,
                      const Child::Report& report) {
        for (int tries = 0; tries < mostTries; ++tries) {
            std::optional<CloudReply> reply;
            runner.run(ask({&runner, [&](const CloudReply& answer) { reply = answer; }}));
            while (!reply) session.passFrames(1);
            if (reply->error.empty() || reply->failure == CloudReply::Failure::taken) return *reply;
            // A refusal is an answer; a request that none came to is what a crowd must never cause.
            report(reply->error.starts_with("the server answered") ? "refused" : "unanswered");
            // The server's limits count real time, not the game's.
            std::this_thread::sleep_for(std::chrono::milliseconds{100});
        }
        return {};
    }

    struct Runner final : Behaviour {};

    int device;
    Session session;
    Runner& runner = scene::create("Runner").add<Runner>();
};

/// What hand-made requests send as a level: nothing that the game may open.
std::vector<std::string> hostileBodies() {
    std::string heap;
    for (std::size_t i = 0; i < LevelDocument::maxPieces; ++i)
        heap += "<el name='AnimType1' xx='40' yy='0' rotz='0' />";
    CloudObject crowded;
    crowded.set("xml", "<levels skyno='1_1'>" + heap + "</levels>");
    CloudObject unknown;
    unknown.set("xml", "<levels skyno='1_1'><el name='../bike/BikeSet' xx='0' yy='0' rotz='0' /></levels>");
    return {crowded.toJson(), unknown.toJson(), "not a level", R"({"xml": 5})"};
}

/// Sends, under each code that its seed draws, hand-made names and bodies. Reports "meddled CODE" for each
/// that the server took, and "kept out" for each that it refused because the code had a level.
void meddle(const std::string& host, int seed, int codes, const Child::Report& report) {
    Session session{{.seed = seed, .host = host}};
    const auto bodies = hostileBodies();
    std::random_device chance;
    for (int i = 0; i < codes; ++i) {
        // As a publisher draws its level before its code.
        for (std::size_t piece = 0; piece < piecesInALevel; ++piece) Random::shared().real();
        const std::string code = storedLevels::drawCode();
        const std::string names[]{
            std::string(20, '9'), std::string(20, '0'),
            fmt::format("{:010}{:010}", chance() % 1'000'000'000, chance() % 1'000'000'000)};
        for (const std::string& name : names) {
            const auto address = fmt::format("/objects/ULevel/levelname/{}/{}.json", code, name);
            const std::string& body = bodies[static_cast<std::size_t>(i + name[0]) % bodies.size()];
            int status = web::put(address, body).finish().status;
            for (int tries = 1; status == tooMany && tries < mostTries; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds{100});
                status = web::put(address, body).finish().status;
            }
            if (status == 201) report("meddled " + code);
            if (status == 409) report("kept out");
            if (status != 201 && status != 409) report(fmt::format("meddling answered {}", status));
        }
    }
}

/// Holds as many connections from another address as the server lets it, each idle after half a request
/// line, and opens again each that the server closes, until it is stopped or the time runs out.
void squat(const std::string& host, const Child::Report& report) {
    Connections idle{host, "127.0.0.2", 600, "GET /objects/"};
    constexpr int mostRounds = 6000;
    for (int round = 0; round < mostRounds; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
        idle.renew();
    }
    report("squatted to the end");
}

/// Opens each of those codes, as a player who was given it would, and reports whether the game kept it.
void fetchAndOpen(const std::string& host, const std::vector<std::string>& codes,
                  const Child::Report& report) {
    Session session{{.host = host}};
    Script script{session};
    for (const auto line : {"set setting:IsGotWelcomeGift true", "launch", "until scene 2GlidmorMenu 20"})
        script.runLine(line);
    for (const std::string& code : codes) {
        LevelParser::mee->getLevelDataAt(code, false);
        for (int frames = 0; frames < 600 && LevelParser::isWaiting(); ++frames) session.passFrames(1);
        session.passFrames(30);
        const bool kept = SettingsStore::has(code) || scene::name() != "2GlidmorMenu";
        report(kept ? "opened" : "kept off");
    }
}

TEST(Crowd, EveryCodeKeepsTheFirstLevelThatTheServerAcceptedUnderIt) {
    // All of them share one address, so its limits are raised, though not so far that it refuses nobody. The
    // bound on connections is not: another address holds all that it may, idle, all along.
    const Nginx server{{{"rate=30r/m", "rate=100r/s"},
                        {"rate=20r/s", "rate=2000r/s"},
                        {"limit_conn requests 16", "limit_conn requests 64"},
                        {"stderr warn", "stderr crit"}}};
    std::optional<Child> squatter{std::in_place,
                                  [&](const Child::Report& report) { squat(server.address(), report); }};
    const int levelsEach = forThisRound(4, 63);
    std::deque<Child> crowd;
    for (int device = 0; device < clients; ++device) {
        crowd.emplace_back([&](const Child::Report& report) {
            Publisher publisher{server.address(), device};
            for (int i = 0; i < levelsEach; ++i) publisher.publishAndFetch(report);
        });
    }
    for (int seed = 1; seed <= meddlers; ++seed) {
        crowd.emplace_back(
            [&](const Child::Report& report) { meddle(server.address(), seed, 2 * levelsEach, report); });
    }

    std::map<std::string, int> outcomes;
    std::vector<std::string> meddled;
    for (Child& client : crowd) {
        while (const auto line = client.nextLine()) {
            if (line->starts_with("meddled ")) meddled.push_back(line->substr(8));
            ++outcomes[line->starts_with("meddled ") ? "meddled" : *line];
        }
    }
    int codes = 0;
    int stored = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{server.published()}) {
        codes += entry.is_directory() && storedLevels::isCode(entry.path().filename().string());
        stored += entry.is_regular_file();
    }
    Child opener{[&](const Child::Report& report) { fetchAndOpen(server.address(), meddled, report); }};
    while (const auto line = opener.nextLine()) ++outcomes[*line];
    squatter.reset();

    fmt::print(
        "{} clients: {} levels intact, {} lost, {} codes taken; {} meddlers: {} kept out, {} codes meddled with, "
        "{} opened; {} levels stored under {} codes; {} refusals, {} unanswered, while another address held "
        "idle connections\n",
        clients, outcomes["intact"], outcomes["lost"], outcomes["taken"], meddlers, outcomes["kept out"],
        outcomes["meddled"], outcomes["opened"], stored, codes, outcomes["refused"], outcomes["unanswered"]);
    EXPECT_EQ(outcomes["intact"], clients * levelsEach);
    EXPECT_EQ(outcomes["lost"] + outcomes["no free code"] + outcomes["unanswered"], 0);
    EXPECT_GT(outcomes["taken"], 0);
    EXPECT_GT(outcomes["kept out"], 0);
    EXPECT_EQ(outcomes["kept off"], static_cast<int>(meddled.size()));
    EXPECT_EQ(stored, codes);
    EXPECT_EQ(stored, clients * levelsEach + static_cast<int>(meddled.size()));
}

}  // namespace
}  // namespace ridgerun

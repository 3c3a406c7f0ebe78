#include <gmock/gmock.h>

#include <fstream>
#include <numeric>
#include <optional>
#include <set>
#include <thread>

#include "core/PlayerPrefManager.h"
#include "core/StoreManager.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "editor/store/LevelDocument.h"
#include "editor/store/StoredLevels.h"
#include "endurance/Child.h"
#include "endurance/Round.h"
#include "menus/daily/RCCoins.h"
#include "support/Files.h"

namespace ridgerun {
namespace {

using namespace std::chrono_literals;

constexpr int fortune = 2'000'000;
constexpr std::array bikePrices{0,      5000,   10000,  20000,  30000,  50000,  75000, 85000,
                                105000, 120000, 145000, 155000, 170000, 185000, 200000};

std::string levelFor(const std::string& code) {
    return LevelDocument{.pieces = std::vector(200, LevelDocument::Piece{"Long1", std::stof(code) / 100})}
        .write();
}

std::vector<int> bikeLocks() {
    return PlayerPrefManager::getIntArrayVal(PlayerPrefManager::bikesUnlocked, 1, bikePrices.size());
}

/// Buys a bike, claims a bonus or saves a level in every frame. It reports what it is about to do as "try"
/// and, once the frame is over and stored, the same as "done".
void shopForEver(const std::filesystem::path& profile, int seed, const Child::Report& report) {
    Session session{{.profile = profile, .seed = seed}};
    Script script{session};
    StoreManager::AddCoins(fortune);
    script.runLine("scene 2GlidmorMenu");
    script.runLine("call UpgradeController_KN.SelectCategory Bike");
    script.runLine("wait 0.1");
    for (int turn = 0;; ++turn) {
        std::string deed;
        if (turn % 3 == 0) {
            const int bike = turn / 3 % 15 + 1;
            // Bike 1 is free, whatever its lock says.
            if (bike > 1 && bikeLocks().at(bike - 1) == 1) deed = fmt::format("bike {}", bike);
            report("try " + deed);
            script.runLine(fmt::format("call UpgradeController_KN.chooseItem {}", bike));
            script.runLine("call UpgradeController_KN.isItemLocked");
        } else if (turn % 3 == 1) {
            wallClock::set(wallClock::now() + std::chrono::days{1});
            if (RCCoins::CheckDailyCoins() > 0) deed = fmt::format("day {}", RCCoins::GetCurrentDay() + 1);
            report("try " + deed);
            script.runLine("call DailyBonus_KN.ClaimBonus");
        } else {
            const std::string code = storedLevels::drawCode();
            deed = "level " + code;
            report("try " + deed);
            storedLevels::saveCreated(code, levelFor(code), 0, 1);
        }
        session.passFrames(1);
        report("done " + deed);
    }
}

/// What the game had reported before it was killed: each deed that it called done, and the one under way.
struct Reported {
    std::set<std::string> done;
    std::optional<std::string> underWay;

    explicit Reported(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            const std::string deed = line.substr(line.find(' ') + 1);
            if (deed.empty()) continue;
            if (line.starts_with("try ")) underWay = deed;
            if (line.starts_with("done ")) {
                done.insert(deed);
                underWay.reset();
            }
        }
    }

    /// Every deed that was done is there, and none that was not begun; the one under way may be either.
    void expectToFind(const std::set<std::string>& found) const {
        std::set<std::string> allowed = done;
        if (underWay) allowed.insert(*underWay);
        EXPECT_THAT(found, testing::IsSupersetOf(done));
        EXPECT_THAT(found, testing::IsSubsetOf(allowed));
    }
};

/// The deeds that the stored data shows.
std::set<std::string> storedDeeds() {
    std::set<std::string> deeds;
    const auto locks = bikeLocks();
    for (std::size_t bike = 1; bike < locks.size(); ++bike) {
        if (locks[bike] == 0) deeds.insert(fmt::format("bike {}", bike + 1));
    }
    for (int day = 1; day <= RCCoins::GetCurrentDay(); ++day) deeds.insert(fmt::format("day {}", day));
    for (const std::string& code : storedLevels::codesIn(storedLevels::created)) {
        deeds.insert("level " + code);
        EXPECT_EQ(storedLevels::document(code), levelFor(code));
    }
    return deeds;
}

/// The coins left after what is owned and claimed: a purchase or a claim that was stored by halves shows
/// here.
int coinsThatShouldBeLeft() {
    const auto locks = bikeLocks();
    int coins = std::accumulate(RCCoins::daycoins.begin(),
                                RCCoins::daycoins.begin() + RCCoins::GetCurrentDay(), fortune);
    for (std::size_t i = 0; i < bikePrices.size(); ++i) coins -= locks.at(i) == 0 ? bikePrices[i] : 0;
    return coins;
}

TEST(Kills, LeaveWhatWasReportedDoneWholeAndNothingOfWhatWasNot) {
    const std::filesystem::path profile = testing::TempDir() + fmt::format("ridgerun-kills-{}", getpid());
    Random chance;
    const int kills = forThisRound(20, 500);
    int killsMidDeed = 0;
    int storedMidDeed = 0;
    for (int round = 0; round < kills && !testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        std::filesystem::remove_all(profile);
        Child game{[&](const Child::Report& report) { shopForEver(profile, round, report); }};
        std::vector<std::string> lines;
        for (int turns = chance.integer(1, 45) * 2; turns > 0; --turns)
            lines.push_back(game.nextLine().value());
        std::this_thread::sleep_for(std::chrono::microseconds{chance.integer(0, 2000)});
        game.kill();
        while (const auto line = game.nextLine()) lines.push_back(*line);
        const Reported reported{lines};

        const Session next{{.profile = profile}};
        const std::set<std::string> found = storedDeeds();
        reported.expectToFind(found);
        EXPECT_EQ(StoreManager::GetCoins(), coinsThatShouldBeLeft());
        killsMidDeed += reported.underWay.has_value();
        storedMidDeed += reported.underWay && found.contains(*reported.underWay);
    }
    std::filesystem::remove_all(profile);
    fmt::print("{} kills, {} in the middle of a deed, which was stored in {}\n", kills, killsMidDeed,
               storedMidDeed);
}

/// A launch that finds the settings file damaged puts the last good copy in its place. Killed at any
/// instant of it, from before it reads the file to after its first frame, the next launch finds all.
TEST(Kills, DuringALaunchThatRestoresTheLastGoodCopyLoseNothing) {
    const std::filesystem::path profile = testing::TempDir() + fmt::format("ridgerun-restores-{}", getpid());
    const std::filesystem::path file = profile / "settings.db";
    std::filesystem::remove_all(profile);
    int coins = 0;
    {
        Session earning{{.profile = profile}};
        StoreManager::AddCoins(9000);
        earning.passFrames(1);
        coins = StoreManager::GetCoins();
    }
    // This launch keeps the copy.
    { const Session keeping{{.profile = profile}}; }
    const std::string copy = contentsOf(file.string() + ".last-good");
    ASSERT_FALSE(copy.empty());
    const auto damage = [&] {
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        std::ofstream{file.string() + ".last-good", std::ios::binary} << copy;
        std::ofstream{file, std::ios::binary} << std::string(5000, '?');
    };
    const auto restoringLaunch = [&](const Child::Report& report) {
        report("start");
        Session session{{.profile = profile}};
        session.passFrames(1);
        report("done");
    };

    damage();
    Child timed{restoringLaunch};
    timed.nextLine();
    const auto start = std::chrono::steady_clock::now();
    timed.nextLine();
    const auto takes = std::chrono::steady_clock::now() - start;
    timed.kill();

    Random chance;
    const int kills = forThisRound(40, 400);
    for (int round = 0; round < kills && !testing::Test::HasFailure(); ++round) {
        const auto delay = takes * chance.integer(0, 120) / 100;
        SCOPED_TRACE(fmt::format("killed after {} of {} us", delay / 1us, takes / 1us));
        damage();
        Child game{restoringLaunch};
        game.nextLine();
        std::this_thread::sleep_for(delay);
        game.kill();

        const Session next{{.profile = profile}};
        EXPECT_EQ(StoreManager::GetCoins(), coins);
    }
    std::filesystem::remove_all(profile);
    fmt::print("{} kills over a restoring launch of {} ms\n", kills, takes / 1ms);
}

}  // namespace
}  // namespace ridgerun

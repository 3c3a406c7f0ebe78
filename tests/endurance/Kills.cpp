#include <gmock/gmock.h>
#include <numeric>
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

namespace ridgerun {
namespace {

constexpr int fortune = 2'000'000;
constexpr std::array bikePrices{0,      5000,   10000,  20000,  30000,  50000,  75000, 85000,
                                105000, 120000, 145000, 155000, 170000, 185000, 200000};

std::string levelFor(const std::string& code) {
    return LevelDocument{.pieces = std::vector(200, LevelDocument::Piece{"Long1", std::stof(code) / 100})}
        .write();
}

/// Buys a bike, claims a bonus or saves a level in every frame, and reports each frame once it is over.
void shopForEver(const std::filesystem::path& profile, int seed, const Child::Report& report) {
    Session session{{.profile = profile, .seed = seed}};
    Script script{session};
    StoreManager::AddCoins(fortune);
    script.runLine("scene 2GlidmorMenu");
    script.runLine("call UpgradeController_KN.SelectCategory Bike");
    script.runLine("wait 0.1");
    for (int turn = 0;; ++turn) {
        std::string saved;
        if (turn % 3 == 0) {
            script.runLine(fmt::format("call UpgradeController_KN.chooseItem {}", turn / 3 % 15 + 1));
            script.runLine("call UpgradeController_KN.isItemLocked");
        } else if (turn % 3 == 1) {
            wallClock::set(wallClock::now() + std::chrono::days{1});
            script.runLine("call DailyBonus_KN.ClaimBonus");
        } else {
            saved = storedLevels::drawCode();
            storedLevels::saveCreated(saved, levelFor(saved), 0, 1);
        }
        session.passFrames(1);
        report(saved);
    }
}

int coinsThatShouldBeLeft() {
    const auto locks =
        PlayerPrefManager::getIntArrayVal(PlayerPrefManager::bikesUnlocked, 1, bikePrices.size());
    int coins = std::accumulate(RCCoins::daycoins.begin(),
                                RCCoins::daycoins.begin() + RCCoins::GetCurrentDay(), fortune);
    for (std::size_t i = 0; i < bikePrices.size(); ++i) coins -= locks.at(i) == 0 ? bikePrices[i] : 0;
    return coins;
}

TEST(Kills, NeverSplitAPurchaseOrLoseASavedLevel) {
    const std::filesystem::path profile = testing::TempDir() + fmt::format("ridgerun-kills-{}", getpid());
    Random chance;
    const int kills = forThisRound(20, 500);
    for (int round = 0; round < kills; ++round) {
        std::filesystem::remove_all(profile);
        Child game{[&](const Child::Report& report) { shopForEver(profile, round, report); }};
        std::vector<std::string> reported;
        for (int frames = chance.integer(1, 45); frames > 0; --frames)
            reported.push_back(game.nextLine().value());
        std::this_thread::sleep_for(std::chrono::microseconds{chance.integer(0, 2000)});
        game.kill();
        while (const auto line = game.nextLine()) reported.push_back(*line);
        std::erase(reported, "");

        const Session next{{.profile = profile}};
        ASSERT_EQ(StoreManager::GetCoins(), coinsThatShouldBeLeft()) << "round " << round;
        const auto listed = storedLevels::codesIn(storedLevels::created);
        ASSERT_THAT(listed, testing::IsSupersetOf(reported));
        for (const std::string& code : listed) ASSERT_EQ(storedLevels::document(code), levelFor(code));
    }
    std::filesystem::remove_all(profile);
    fmt::print("{} kills\n", kills);
}

}  // namespace
}  // namespace ridgerun

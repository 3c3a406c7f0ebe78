/*
 * Plays levels from loading to their end and checks coins, scores, unlocked levels, pages and
 * sounds. `enter` sets the choice of world and level and loads the scene, and `finish` reports
 * completion directly, so most tests need no ride. Stored settings and static values outlive a
 * load, and several tests build on that by entering again and again with the totals carried on.
 */
#include "core/StoreManager.h"
#include "gameplay/run/GameController.h"
#include "gameplay/run/LevelsManager.h"
#include "menus/level/Pause_Kovrin.h"
#include "platform/render/lighting/Light.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Text.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

/// The real game scene on the journeys' plain courses.
class LevelRunRules : public Launch {
protected:
    LevelRunRules() { session.overlay(projectFile("tests/journeys/run/course")); }

    // The choices have to be in place before the load, because the scene is set up from them.
    // Levels count from 1 here but from 0 in `levelToLoad`, and worlds above 2 are races.
    void enter(int world, int level) {
        play(fmt::format("set SelectWorld_KN.selectedWorld {}\nset Menu_Kovrin.IsMultiPlayer {}", world,
                         world > 2));
        play(fmt::format("set LevelSelection_Kovrin.SelectedLevel {}", level));
        LevelsManager::levelToLoad = level - 1;
        load("1GamePlay");
        frames(2);
    }

    static void finish() { GameController::NotifyLevelComplete({}); }
    // Reads the "Value" text below the named line of the result page.
    static std::string summary(const char* line) { return object(line).find("Value")->get<Text>()->text; }

    /// What one of the sound manager's sources is playing or waiting to play.
    static std::string heard(const std::string& source) { return playing("SoundManager/" + source); }
};

TEST_F(LevelRunRules, OnlyTheHighestOpenLevelOfAWorldPaysAndUnlocks) {
    struct Case {
        int world, level, openBefore, openAfter, coins;
        const char* score;
    };
    // Finishing the highest open level, 3 of 3, opens the fourth and pays 2000. Level 2 with four
    // open still scores 1500 but pays and opens nothing.
    for (const Case& run :
         {Case{1, 3, 3, 4, 2000, "2000"}, {1, 2, 4, 4, 0, "1500"}, {2, 15, 15, 16, 2000, "8000"}}) {
        const char* key = run.world == 1 ? "levelsUnlocked_WA" : "levelsUnlocked_WB";
        SettingsStore::setInt(key, run.openBefore);
        const int coinsBefore = StoreManager::GetCoins();
        enter(run.world, run.level);
        finish();
        // The second report of the same finish must change nothing; otherwise coins and total
        // would count twice.
        finish();
        EXPECT_EQ(SettingsStore::getInt(key), run.openAfter);
        EXPECT_EQ(SettingsStore::getInt("levelsUnlocked_KN"), run.openAfter);
        EXPECT_EQ(StoreManager::GetCoins() - coinsBefore, run.coins);
        EXPECT_EQ(summary("Reward"), std::to_string(run.coins));
        EXPECT_EQ(summary("Score"), run.score);
    }
    // The scores of all three runs add up: 2000 + 1500 + 8000.
    EXPECT_EQ(summary("Total"), "11500");
}

TEST_F(LevelRunRules, EachFailureCostsAHundredDownToHalfTheScore) {
    for (const auto& [failures, score] : {std::pair{2, "800"}, {7, "500"}, {0, "1000"}}) {
        enter(1, 1);
        // Failures survive entering the level again: two take 1000 down to 800, while seven would
        // give 300 but stop at 500. The last case scores the full 1000, so a finish has to clear
        // the count.
        for (int i = 0; i < failures; ++i) GameController::Instance->MakeFullFail();
        enter(1, 1);
        finish();
        EXPECT_EQ(summary("Score"), score);
    }
}

TEST_F(LevelRunRules, ALevelOutsideTheTablesIsTheNearestOne) {
    // Each run fails once, so the levels are worth 1000 and 15500 before the deduction. The first
    // is level 1, and the second matches level 30 in a world where each level adds 500.
    for (const auto& [level, score] : {std::pair{0, "900"}, {99, "15400"}}) {
        enter(1, level);
        EXPECT_TRUE(LevelsManager::mee->currentLvlObj);
        GameController::Instance->MakeFullFail();
        finish();
        EXPECT_EQ(summary("Score"), score);
    }
}

TEST_F(LevelRunRules, TheHubHearsOfACappedTotalAndThePlayerSeesItAll) {
    SettingsStore::setInt("totalScore_KN", 200'000);
    enter(1, 1);
    finish();
    EXPECT_EQ(summary("Total"), "201000");
    // The page shows 200000 + 1000 in full, while this static value stops at its cap.
    EXPECT_EQ(*GameController::TotalScore, 100'090);
}

TEST_F(LevelRunRules, TheDailyChallengePaysOnItsResultPageAndUnlocksNothing) {
    play("set DailyChallangePage_KN.isDailyChalLevelPlaying true");
    enter(1, 1);
    finish();
    // Nothing is paid at the finish itself; the coins come with the result page a little later.
    // Level 1 would normally open the second, but here the count stays at 1.
    EXPECT_EQ(StoreManager::GetCoins(), 0);
    wait(1.6f);
    EXPECT_EQ(StoreManager::GetCoins(), 1000);
    EXPECT_EQ(summary("Reward"), "1000");
    EXPECT_EQ(SettingsStore::getInt("levelsUnlocked_WA"), 1);
    play(R"(expect shown:DailyReward true
            expect reachable:ResultPage/Next false
            expect DailyChallangePage_KN.isDailyChalLevelPlaying false)");
}

TEST_F(LevelRunRules, ARunIsNeverBothFinishedAndFailed) {
    // In the second round the failure comes a second before the finish, and the finish still wins.
    // Later reports of failure or leaving must not bring up another page.
    for (const bool crashFirst : {false, true}) {
        enter(1, 1);
        if (crashFirst) GameController::NotifyLevelFail();
        wait(1);
        finish();
        GameController::NotifyLevelFail();
        play("call IngameExit_KN.ExitYes");
        wait(6);
        play("expect shown:ResultPage true\nexpect shown:ContinuePage false\nexpect shown:FailPage false");
    }
}

TEST_F(LevelRunRules, ARaceEndsWithItsJinglesAlone) {
    enter(3, 1);
    finish();
    EXPECT_EQ(heard("Jingles"), "music/win");
    wait(2);
    EXPECT_TRUE(*GameController::isLevelCompleted);
    // A race stores no total and pays no coins, and the player leaves it by its own button instead
    // of a result page.
    EXPECT_FALSE(SettingsStore::has("totalScore_KN"));
    EXPECT_EQ(StoreManager::GetCoins(), 0);
    play("expect shown:ResultPage false\ntap LeaveRace\ntap LeavePage/Yes\nuntil scene 2GlidmorMenu");
}

TEST_F(LevelRunRules, MusicAndEngineStopForAPauseAndAFailure) {
    enter(1, 1);
    play("tap PauseButton\nwait 0.6");
    // The two names are joined, so the result is empty only if both sources are silent.
    EXPECT_EQ(heard("Music") + heard("Engine"), "");
    play("tap PausePage/Continue");
    EXPECT_EQ(heard("Music"), "music/ride");
    EXPECT_EQ(heard("Engine"), "engine/ride");

    GameController::NotifyLevelFail();
    // After a failure the music plays on for ten seconds. The readings at 9.9 and 10.1 seconds lie
    // on either side of the change to the losing jingle.
    wait(9.9f);
    EXPECT_EQ(heard("Music"), "music/ride");
    wait(0.2f);
    EXPECT_EQ(heard("Music") + heard("Engine"), "");
    EXPECT_EQ(heard("Jingles"), "music/lose");
}

TEST_F(LevelRunRules, APageClosedDuringItsEntranceComesBackInItsPlace) {
    enter(1, 1);
    auto& page = component<Pause_Kovrin>("PausePage");
    // Each round breaks off the entrance after two frames. If the page took its halfway place for
    // its home, the panel would drift further with each round and not end at 0.
    for (int i = 0; i < 3; ++i) {
        page.Close();
        page.Open();
        frames(2);
    }
    wait(1);
    EXPECT_THAT(object("PausePage/Panel").localPosition(), IsNear(Vec3{0}));
}

TEST_F(LevelRunRules, HintsShowInTurnAndOnlyInTheFirstLevel) {
    enter(1, 1);
    std::vector<std::string> seen;
    // Samples ten times a second for 7.9 seconds. A name is added only when it differs from the
    // last one, so a hint that came back later would appear twice and fail the comparison.
    for (int tenth = 0; tenth < 79; ++tenth) {
        wait(0.1f);
        for (const Ref<Object>& hint : object("Hints").children()) {
            const bool readable = hint->isActiveInScene() && hint->getInTree<Text>()->opacity > 0.9f;
            if (readable && (seen.empty() || seen.back() != hint->name)) seen.push_back(hint->name);
        }
    }
    EXPECT_THAT(seen, testing::ElementsAre("ForwardHint", "BackwardHint", "LeanBackHint", "LeanForwardHint"));
    enter(1, 2);
    EXPECT_FALSE(object("Hints").isActive());
}

TEST_F(LevelRunRules, PickupsAnswerOnlyToTheirPartOfTheBikeAndOnlyOnce) {
    // Reports a contact with a new object of the part's name straight to the pickup, without any
    // physics, since the name is what the pickup goes by.
    const auto touch = [](const char* pickup, std::initializer_list<const char*> parts) {
        Object& own = object(pickup);
        for (const char* part : parts)
            notify(own, &Behaviour::onTriggerEnter2D, Contact{own, scene::create(part)});
    };
    enter(1, 1);
    Object& level = *LevelsManager::mee->gob;
    // Gives the loaded level a fixed name, so that the paths below find its coin.
    level.name = "Level";
    touch("Level/Coin", {"coll_front_wheel"});
    touch("SavePointShape", {"HeadCollision"});
    EXPECT_EQ(StoreManager::GetCoins(), 0);
    EXPECT_EQ(*GameController::savepoint, GameController::noSavePoint);

    // Two parts that both count touch the coin, yet it pays 1000 once; the star is likewise
    // counted once for two touches.
    touch("Level/Coin", {"HeadCollision", "StarCollider"});
    touch("StarShape", {"BikeCollisionBody", "BikeCollisionBody"});
    touch("SavePointShape", {"BikeCollisionBody"});
    EXPECT_EQ(StoreManager::GetCoins(), 1000);
    EXPECT_EQ(*GameController::starsCollected, 1);
    EXPECT_EQ(component<Light>("SavePoint").color, colors::green);
    // By now the sound of the first touch is over, so silence after another touch shows that the
    // save point no longer answers.
    wait(2);
    touch("SavePointShape", {"BikeCollisionBody"});
    EXPECT_EQ(heard("World"), "");

    enter(2, 1);
    touch("BombShape", {"BikeCollisionBody", "HeadCollision"});
    play("expect RBike.holded 0");
}

}  // namespace
}  // namespace ridgerun

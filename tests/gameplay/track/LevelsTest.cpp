/*
 * Plays the game's own levels instead of scenes written in the test. One suite compares the length
 * promised on the level page with the distance from start to finish; the other puts the bike back
 * at the respawn places of the race worlds and watches it land. Each level is loaded by playing
 * its course's preamble, and only after that do globals such as LevelsManager::mee and RBike::obj
 * stand for the level under test.
 */
#include "driver/Course.h"
#include "gameplay/bike/RBike.h"
#include "gameplay/run/LevelFinishTrigger.h"
#include "gameplay/run/Levelhandler.h"
#include "gameplay/run/LevelsManager.h"
#include "menus/Menu_Kovrin.h"
#include "menus/selection/LevelSelection_Kovrin.h"
#include "platform/physics2d/Body2D.h"
#include "platform/time/Frame.h"
#include "platform/ui/Text.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

// World 3 and level 2 give the course "3-2".
Course courseOf(int world, int level) { return Course{fmt::format("{}-{}", world, level)}; }

// The parameter is the number of the world.
class World : public Launch, public testing::WithParamInterface<int> {};

TEST_P(World, TheLevelPageGivesEachLevelsRealLength) {
    play("scene 2GlidmorMenu\nwait 0.1");
    // Set before a page is shown, as the page depends on the kind of world; level 1 answers for
    // all levels of its world.
    Menu_Kovrin::IsMultiPlayer = courseOf(GetParam(), 1).isRace();
    std::vector<float> promised;
    for (int level = 1; level <= LevelSelection_Kovrin::levelCount; ++level) {
        component<LevelSelection_Kovrin>("LevelPage").show(level);
        const std::string& text = component<Text>("LevelPage/Distance").text;
        // Takes what follows the colon. stof skips leading spaces and stops at the first character
        // that is no part of a number, so " 350 m" gives 350. Without a colon, npos + 1 wraps to 0
        // and the whole text is tried.
        promised.push_back(std::stof(text.substr(text.find(':') + 1)));
    }

    int level = 0;
    // A second pass, because loading a level leaves the menu whose pages the first pass reads.
    for (const float length : promised) {
        play(courseOf(GetParam(), ++level).preamble());
        const float start = LevelsManager::mee->currentLvlObj->BikeStartPos->position().x;
        const float finish = scene::findComponent<LevelFinishTrigger>()->object().position().x;
        EXPECT_NEAR(finish - start, length, 0.03f * length) << "level " << level;
    }
}

// The end of the range is left out, so the worlds are 1 to 5; the race suite below takes 3 to 5.
INSTANTIATE_TEST_SUITE_P(All, World, testing::Range(1, 6), testing::PrintToStringParamName());

class RaceWorld : public World {
protected:
    static constexpr int tracks = 5;

    static RBike& bike() { return *RBike::obj; }

    /// The start and the save points.
    static std::vector<Vec3> respawnPlaces() {
        // Must be read before any test respawns the bike, since the respawn test overwrites this
        // field with each place in turn.
        std::vector<Vec3> places{bike().SafePointPos_MultiPlayer};
        scene::top().walk([&](Object& object) {
            if (object.name == "SavePointShape") places.push_back(object.position());
        });
        return places;
    }

    static void setMotion(Vec2 velocity) {
        // Frame and wheels get the same velocity, so that the parts do not pull at one another
        // when the bike sets off.
        for (const auto& part : {bike().body, bike().frontwheel, bike().backwheel}) {
            part->setVelocity(velocity);
            part->setAngularVelocity(0);
        }
    }

    /// Whether the bike comes down on its wheels and, left alone, is still whole a moment later.
    bool landsSafely() {
        // Counts frames since the back wheel first touched, not frames in contact: once it is
        // above 0 it rises even while the wheel bounces.
        int grounded = 0;
        // Allows 3 seconds to come down and ends a quarter of a second after the first touch,
        // which is 15 frames at 60 a second. A bike that never touches leaves the count at 0 and
        // fails.
        for (int left = 3 * frame::perSecond; left > 0 && grounded < frame::perSecond / 4; --left) {
            frames(1);
            if (bike().isRegenerating) return false;
            if (grounded > 0 || bike().rayHit_back) ++grounded;
        }
        return grounded > 0;
    }
};

TEST_P(RaceWorld, ARespawnLandsSafelyWhicheverWayTheBikeWasGoing) {
    constexpr Vec2 motions[]{{0, 0}, {17, 0}, {17, -15}, {10, 6}, {-8, 0}};
    for (int track = 1; track <= tracks; ++track) {
        play(courseOf(GetParam(), track).preamble() + "wait 0.1");
        const std::vector<Vec3> places = respawnPlaces();
        EXPECT_GT(places.size(), 2u) << "track " << track;
        for (const Vec3 place : places) {
            for (const Vec2 motion : motions) {
                bike().SafePointPos_MultiPlayer = place;
                bike().Regenerate();
                // Comes after Regenerate, so that this motion is in force on the first frame
                // whatever the respawn did to the speeds.
                setMotion(motion);
                // Stops at the first failure, because the next try would begin with a bike that
                // has already crashed.
                ASSERT_TRUE(landsSafely())
                    << fmt::format("track {} at x {} going {} {}", track, place.x, motion.x, motion.y);
            }
        }
    }
}

TEST_P(RaceWorld, TheRiverTakesTheSpeedOutOfAFall) {
    for (int track = 1; track <= tracks; ++track) {
        play(courseOf(GetParam(), track).preamble() + "wait 0.1");
        // Drops the bike from a height behind the start. The script waits until the respawn has
        // begun and then until it is over, so the speed read next is the one the bike is left
        // with.
        bike().object().setPosition({-40, 20, 0});
        play("until RBike.isRegenerating true 3\nuntil RBike.isRegenerating false 1.1");
        EXPECT_GT(bike().body->velocity().y, -5) << "track " << track;
        EXPECT_TRUE(landsSafely()) << "track " << track;
    }
}

INSTANTIATE_TEST_SUITE_P(All, RaceWorld, testing::Range(3, 6), testing::PrintToStringParamName());

}  // namespace
}  // namespace ridgerun

/*
 * Exercises the older bike: its drive and brakes, crash and finish rules, trigger zones, clocks,
 * sounds and level intros. Most tests lay a track, ride with `hold` or `rideTo`, and then read
 * static fields of the scripts, which is where the game keeps the state of a ride. The others load
 * a real scene and drive it with `play` scripts. Because those statics change as the ride goes on,
 * values to compare against are copied out beforehand.
 */
#include "legacy/gameplay3d/BodyTriggerCs.h"
#include "legacy/gameplay3d/Finishblast.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/OlderRide.h"
#include "legacy/gameplay3d/triggercheck.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Render.h"

namespace ridgerun {
namespace {

using OlderBike = OlderRide;

// Gives the words for a trigger box 1 long, 9 high and 3 deep, known to the scripts by the name or
// tag in `attributes`. The result is joined to other track words and handed to `lay`.
std::string zone(std::string_view attributes, std::string_view ignores = "9") {
    return fmt::format(R"(<object {}><BoxCollider3D size="1 9 3" trigger="true" ignores="{}"/></object>)",
                       attributes, ignores);
}

TEST_F(OlderBike, ReachesTopSpeedAndStopsShort) {
    lay();
    hold("Accel", 4);
    EXPECT_NEAR(velocity().x, 16, 0.5);
    EXPECT_TRUE(*Motorcycle_Controller::onGround);
    EXPECT_TRUE(*triggercheck::isground);

    const float brakingPoint = position().x;
    hold("Brake", 1.5f);
    EXPECT_NEAR(velocity().x, 0, 0.3);
    // From 16 units a second, stopping within 7 takes an even deceleration of at least 16 * 16 /
    // 14, or about 18, so the bike must be at rest well before the 1.5 seconds are over.
    EXPECT_LT(position().x - brakingPoint, 7);
    EXPECT_FALSE(hasCrashed());
}

TEST_F(OlderBike, TheEngineRevsWithTheThrottleAndDiesInACrash) {
    lay();
    wait(1);
    const AudioSource& engine = component<AudioSource>("SoundManager/Engine");
    // A copy, whereas `engine` is a reference whose pitch goes on changing.
    const float idling = engine.pitch;
    hold("Accel", 2);
    EXPECT_TRUE(engine.isPlaying());
    EXPECT_GT(engine.pitch, idling + 0.3f);

    play("set Motorcycle_Controller.crash true\nwait 0.1");
    EXPECT_FALSE(engine.isPlaying());
}

TEST_F(OlderBike, TheSoundSwitchesHoldFromLevelToMenuAndBack) {
    play(
        "scene LEVEL2\nwait 0.3\ntap Pause\nwait 1.2\ntap Pausesound\ntap Pausehome\nuntil scene Menu\nwait 1");
    EXPECT_EQ(audio::listenerVolume(), 1);

    play("call MuteSounds.OnClick\nscene LEVEL2\nwait 0.3");
    EXPECT_FALSE(component<AudioSource>("Leveltarget").isPlaying());
    EXPECT_FALSE(component<AudioSource>("SoundManager/Engine").isPlaying());
    // This blast is made only now, after the switch was used, so its source has to take on the
    // muting as it comes into being.
    EXPECT_TRUE(scene::instantiate("older/Blast").get<AudioSource>()->mute);
}

TEST_F(OlderBike, TheLandingOfAHighLeapStaysInView) {
    // The 9.5 seconds are timed to end in the air, as the loop below checks the view only while
    // the bike is off the ground.
    play("scene LEVEL3\nwait 0.3\ntap Skip\nwait 0.15\nhold Accel 9.5");
    const Vec3 landing{148, -0.5f, 0};
    while (!Motorcycle_Controller::onGround && !hasCrashed()) {
        // Dividing by the display size turns the screen position into a fraction, so the unit
        // square below is the whole screen at any resolution.
        const Vec2 seen = Vec2{Camera::main()->worldToScreen(landing)} / display::size();
        EXPECT_TRUE((Rect{0, 0, 1, 1}.contains(seen))) << "from x = " << position().x;
        hold("Accel", 0.25f);
    }
    EXPECT_NEAR(position().x, landing.x, 5);
}

using OlderLevels = Launch;

TEST_F(OlderLevels, EachIntroShowsItsSkyAndWaterFromTheFirstFrameDrawn) {
    for (int number = 1; number <= 13; ++number) {
        // Loading takes long enough on a phone for the intro to have taken over before anything is drawn.
        play(fmt::format("scene LEVEL{}\n wait 0.2", number));
        display::beginFrame();
        render::drawCameras();
        const display::Screenshot picture = display::screenshot();

        // Where the sky or the water fails to draw, the screen stays as black as it was cleared.
        int blackCount = 0;
        for (int y = 0; y < picture.height; y += 4) {
            for (int x = 0; x < picture.width; x += 4) {
                const Color seen = picture.at(x, y);
                // The comparison adds 1 for a sample whose three channels together stay under
                // 0.05, so a very dark colour still counts as drawn.
                blackCount += seen.r + seen.g + seen.b < 0.05f;
            }
        }
        // A sixteenth of the pixels is sampled, and one in fifty of those may be black. At 1280 by
        // 720 that is 57600 samples and a limit of 1152.
        EXPECT_LT(blackCount, picture.width * picture.height / 16 / 50) << "LEVEL" << number;
    }
}

TEST_F(OlderBike, KeysHoldTheButtons) {
    lay();
    play("key Up 2");
    EXPECT_GT(velocity().x, 9);
    play("key S 1");
    EXPECT_LT(velocity().x, 1);
}

TEST_F(OlderBike, LeaningBackWinsOverLeaningForwardAndLiftsTheFrontWheel) {
    lay();
    hold("Accel", 1);
    // With both held, a cancelled lean would leave the bike near level, and a forward one would
    // give a negative pitch.
    hold("Accel Left Right", 0.5f);
    EXPECT_GT(pitchOf("body"), 20);
}

TEST_F(OlderBike, LandsAHighDropWithItsRiderAndWithoutAFlip) {
    lay(R"(<hill length="60" rise="14"/><straight length="20"/><kicker length="6" angle="20"/><gap length="2" height="0"/>)");
    // The pieces add up to 50 + 60 + 20 + 6 + 2, which puts the final flat from x = 138 to 238, so
    // the bike has landed and settled by 210.
    rideTo(210);
    EXPECT_FALSE(hasCrashed());
    EXPECT_NEAR(position().y, 0.4, 0.1);
    EXPECT_EQ(*Motorcycle_Controller::score, 0);
}

TEST_F(OlderBike, GroundWithoutTheTagGivesNoPushButIsNotAir) {
    lay();
    // Taking the tag off the finished track leaves its colliders in place, so the bike still
    // stands on something. That is why both flags must be false.
    object("Course").tag = "Untagged";
    frames(2);
    play("expect Motorcycle_Controller.onGround false\nexpect Motorcycle_Controller.inAir false");
}

TEST_F(OlderBike, OnlyWhatIsKnownToBeHarmlessMayTouchTheRider) {
    std::string zones;
    for (const char* harmless : {R"(tag="Coin")", R"(tag="Inventory")", R"(name="Savepoint1")"})
        zones += zone(harmless, "");
    // The harmless zones come first, and ten units of straight keep them apart from the walls, so
    // the ride to 56 meets only the former.
    lay(zones + R"(<straight length="10"/>)" + zone(R"(name="Wall")", "") + zone(R"(name="Wall")", ""));
    rideTo(56);
    EXPECT_FALSE(hasCrashed());

    const int step = Leveltarget::count;
    rideTo(70);
    EXPECT_TRUE(logged("Now Crash :: Wall"));
    // Two walls stand together, yet the count goes up by one: a rider who has crashed is not
    // counted again.
    EXPECT_EQ(*Leveltarget::count, step + 1);
}

TEST_F(OlderBike, ACrashedBikeDoesNotFinish) {
    lay();
    // With no extra words the finish begins at -12 + 62 + 100 = 150, so the crash is set just as
    // the bike gets there.
    rideTo(150);
    Motorcycle_Controller::crash = true;
    wait(3);
    // Without this the two flags could be false merely because the bike had stopped short of the
    // finish.
    ASSERT_GT(object("front wheel").position().x, 158);
    EXPECT_FALSE(*Finishblast::isfinished);
    EXPECT_FALSE(*BodyTriggerCs::finish);
}

TEST_F(OlderBike, TheFinishTakesTheControlsAndSetsOffFireworks) {
    lay();
    rideTo(153);
    wait(1);
    EXPECT_TRUE(*Finishblast::isfinished);
    EXPECT_TRUE(*BodyTriggerCs::finish);
    EXPECT_FALSE(*Motorcycle_Controller::isControllable);
    EXPECT_TRUE(scene::find("FireworksEffect(Clone)"));
    play("expect reachable:Accel false");
}

TEST_F(OlderBike, AZoneActsOnEveryRuleThatItMatches) {
    // The first zone matches one rule by its name and another by its tag, and both must act: the
    // boost flag is set and the zone's place is saved.
    lay(zone(R"(name="Boost" tag="Savepoint1")") + zone(R"(tag="Trigger")") + zone(R"(tag="Longtrigger")"));
    rideTo(53);
    EXPECT_THAT(*triggercheck::savepos, IsNear(Vec3{50, 0, 0}));
    EXPECT_TRUE(*Leveltarget::isboost);
    EXPECT_TRUE(*triggercheck::istriggered);
    // The two tags last for different times. After 2.2 seconds the short trigger is over while the
    // long view still holds, and one more second ends that too.
    wait(2.2f);
    EXPECT_FALSE(*triggercheck::istriggered);
    EXPECT_TRUE(*triggercheck::islongview);
    wait(1);
    EXPECT_FALSE(*triggercheck::islongview);
}

TEST_F(OlderBike, TheHelpFinishLeadsToTheFirstLevel) {
    lay(zone(R"(tag="Helpfinish")"));
    rideTo(48);
    play("until scene LEVEL1 2\nwait 0.5\nexpect Introcam.nowstart false");
}

TEST_F(OlderBike, TheClockCountsDownToZeroAndThenUp) {
    lay();
    struct Case {
        int countDown;
        float elapsed;
        const char* reads;
    };
    // The expected readings agree with rounding the remaining time up and dropping its sign: 89.45
    // left reads 01:30, while 5.25 and 61.75 over read 00:05 and 01:01.
    for (const Case& c : {Case{90, 0.5f, "01:30"}, Case{90, 95.2f, "00:05"}, Case{0, 61.7f, "01:01"}}) {
        play(fmt::format("set Leveltarget.countDownSeconds {}\ncall Leveltarget.ResetTimer", c.countDown));
        // Moving the start back makes the time pass at once. The short wait then lets the text
        // catch up without crossing a whole second.
        Leveltarget::startTime -= c.elapsed;
        play(fmt::format("wait 0.05\nexpect Leveltarget.text {}", c.reads));
    }
}

TEST_F(OlderBike, TheDayTimerBorrowsFromMinutesAndHoursAndOutlivesItsText) {
    play("scene DayTimer\nset timers.sec 2\nset timers.min 1");
    // One second after 23:1:1 the minute is used up, so an hour is borrowed as 60 minutes and the
    // seconds go on from 59. The parts are written without leading zeros.
    play("wait 0.5\nexpect text:CountDowntimer 23:1:1\nwait 1\nexpect text:CountDowntimer 22:60:59");
    // The text went with its scene, so the timer's own string is read to see that it still counts.
    play("scene test/Empty\nwait 1\nexpect timers.timedis 22:60:58");
}

}  // namespace
}  // namespace ridgerun

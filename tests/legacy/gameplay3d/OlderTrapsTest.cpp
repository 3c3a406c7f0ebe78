/*
 * Drives the older bike into each of the older traps and checks what happens to the rider and, for
 * traps that reset, that they return to rest. A ride ends early at a crash, so the checks on crash
 * and position after it tell whether the trap was passed. Holding the brake often serves as the
 * wait in which a trap resets while the bike stays beyond it. Some traps report through statics of
 * `tireCamSwitch`, which outlive a single ride and are therefore read and set directly.
 */
#include "legacy/gameplay3d/OlderRide.h"
#include "legacy/gameplay3d/tireCamSwitch.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

using OlderTraps = OlderRide;

TEST_F(OlderTraps, ACheckpointIsRemembered) {
    lay("<Checkpoint/>");
    rideTo(55);
    EXPECT_TRUE(*tireCamSwitch::savedPoint);
    EXPECT_NEAR(tireCamSwitch::bikeposNew->x, 50, 0.01);
    EXPECT_FALSE(hasCrashed());
}

TEST_F(OlderTraps, ABoosterPushesForASecond) {
    lay("<BoostPad/>");
    rideTo(80);
    // The engine alone tops out near 16, so a speed above 26 can only come from the pad.
    EXPECT_GT(velocity().x, 26);
    EXPECT_FALSE(*tireCamSwitch::boosterEnable);
}

TEST_F(OlderTraps, APushDoesNotReachIntoTheNextRide) {
    // Set before `lay`, as if left over from an earlier ride. The waits in `lay` last long enough
    // for a surviving push to move the bike off its start.
    tireCamSwitch::boosterEnable = true;
    tireCamSwitch::bombblasted = true;
    lay();
    EXPECT_NEAR(position().x, 0, 0.3);
}

TEST_F(OlderTraps, DynamiteBlowsTheBikeApart) {
    lay("<Dynamite/>");
    rideTo(55);
    wait(0.2f);
    EXPECT_TRUE(hasCrashed());
    EXPECT_FALSE(scene::find("front fork"));
    EXPECT_TRUE(scene::find("Blast(Clone)"));
    wait(1);
    EXPECT_FALSE(*tireCamSwitch::bombblasted);
}

TEST_F(OlderTraps, ABridgeFallsBehindTheBikeAndComesBack) {
    lay("<DropBridge/>");
    rideTo(80);
    EXPECT_FALSE(hasCrashed());
    EXPECT_LT(object("Section1").position().y, -5);
    hold("Brake", 6.5f);
    EXPECT_THAT(object("Section1").position(), IsNear(Vec3{52, 0, 0}));
}

TEST_F(OlderTraps, APlankTipsUnderTheBikeAndIsPutBack) {
    lay("<Tipper/>");
    rideTo(85);
    EXPECT_FALSE(hasCrashed());
    // The deck rests at 10 degrees and tips through 20 to -10 as the bike crosses; the last check
    // wants it back at 10.
    EXPECT_NEAR(pitchOf("Tipper/Deck"), -10, 0.01);
    hold("Brake", 10);
    EXPECT_NEAR(pitchOf("Tipper/Deck"), 10, 0.01);
}

TEST_F(OlderTraps, FlapsRiseToCarryTheBikeAndDropAgain) {
    lay("<Flaps/>");
    rideTo(75);
    EXPECT_FALSE(hasCrashed());
    hold("Brake", 9);
    EXPECT_NEAR(pitchOf("Flap1"), -65, 0.01);
}

TEST_F(OlderTraps, AnElevatorCarriesTheBikeUpAndReturns) {
    lay(R"(<Elevator rise="6" reach="5"/>)");
    parkAt(57);
    hold("Brake", 3);
    // The rise of 6 plus 0.4, the height at which the body rides above flat ground.
    EXPECT_NEAR(position().y, 6.4, 0.2);
    rideTo(80);
    EXPECT_FALSE(hasCrashed());
    hold("Brake", 10);
    EXPECT_THAT(object("Car").position(), IsNear(Vec3{50, 0, 0}));
}

TEST_F(OlderTraps, AMoverAdoptsAPlayerThatLiesOnIt) {
    build(R"(<object name="Shaft">
               <object name="Top" pos="0 50"/>
               <object><BoxCollider3D size="9 1 9"/><Loopmove waypoints="Top"/></object>
             </object>
             <object name="Rider" tag="Player" pos="0 1"><Body3D/><BoxCollider3D/></object>)");
    wait(1);
    // The rider becomes a child of Shaft, which is the mover's parent, and so a sibling of the
    // mover rather than its child.
    EXPECT_EQ(object("Rider").path(), "Shaft/Rider");
    // A quick throw upwards parts the rider from the mover, which must then give it up.
    component<Body3D>("Rider").setVelocity({0, 20, 0});
    wait(0.5f);
    EXPECT_FALSE(object("Rider").parent());
}

TEST_F(OlderTraps, CogsCarryAParkedBikeAlong) {
    lay(R"(<Cogs count="10"/>)");
    parkAt(54);
    const float parked = position().x;
    wait(3);
    EXPECT_GT(position().x, parked + 3);
}

TEST_F(OlderTraps, ASweeperStrikesARiderWhoLingers) {
    lay(R"(<Sweeper speed="0.3" start="-100"/>)");
    parkAt(50);
    play("until Motorcycle_Controller.crash true");
    // The log names the object that struck the rider, which tells this crash from an ordinary
    // fall.
    EXPECT_TRUE(logged("Now Crash :: Boom"));
}

TEST_F(OlderTraps, APendulumWaitsForItsPlateAndThenStrikes) {
    lay(R"(<Pendulum lead="3"/>)");
    const Quat drawnBack = object("Pendulum/Arm").rotation();
    rideTo(44);
    EXPECT_EQ(object("Pendulum/Arm").rotation(), drawnBack);
    // The bike still rolls several units while it brakes, which takes it from 44 over the plate
    // and leaves it within the arm's reach.
    hold("Brake", 0.8f);
    play("until Motorcycle_Controller.crash true 3");
    EXPECT_TRUE(logged("Now Crash :: Arm"));
}

TEST_F(OlderTraps, RocksComeDownOnARiderWhoStopsUnderThem) {
    lay(R"(<Rockslide lead="4"/>)");
    rideTo(44);
    EXPECT_NEAR(object("Rock1").position().y, 6, 0.01);
    hold("Brake", 0.7f);
    play("until Motorcycle_Controller.crash true 2");
    EXPECT_TRUE(logged("Now Crash :: Rock"));
}

TEST_F(OlderTraps, AWallIsGoneInTimeUnlessItsPlungerIsTooNear) {
    lay(R"(<BlastWall/><straight length="40"/><BlastWall lead="5"/>)");
    rideTo(80);
    EXPECT_FALSE(hasCrashed());
    // The 40 units of straight put the second wall at 90 or beyond, so a ride that ends before 90
    // was stopped by it.
    rideTo(95);
    EXPECT_LT(position().x, 90);
}

TEST_F(OlderTraps, SpansSlideInAlongALowerCaseAxisOnly) {
    lay(R"(<SlideIn axis="y"/><straight length="30"/><SlideIn axis="z"/><straight length="30"/><SlideIn axis="Y"/>)");
    rideTo(130);
    EXPECT_FALSE(hasCrashed());
    // The third piece differs from the first only in its capital letter; its span stays out and
    // the ride ends there.
    rideTo(200);
    EXPECT_TRUE(hasCrashed());
}

TEST_F(OlderTraps, ACatapultThrowsTheBikeAndRisesOnlyOnce) {
    lay("<Catapult/>");
    // `rideTo` returns the greatest height on the way, so the throw is seen even though the bike
    // is down again by 110.
    EXPECT_GT(rideTo(110), 9);
    hold("Brake", 2);
    EXPECT_NEAR(object("Catapult").position().y, 10, 0.01);
    EXPECT_FALSE(hasCrashed());
}

TEST_F(OlderTraps, AJumpPadFlingsItsBoardAndTheBikeWithIt) {
    lay(R"(<Springboard/><gap length="7"/>)");
    EXPECT_GT(rideTo(90), 3);
    EXPECT_FALSE(hasCrashed());
}

TEST_F(OlderTraps, AJumpPadLiftsAWheelAndSavesNothingUpDuringAPause) {
    // The top of the box lies at -0.502 + 0.5 = -0.002, just below the track, so the wheels meet
    // no edge.
    lay(R"(<object tag="Ground"><BoxCollider3D size="1 1 2" offset="0 -0.502 0"/><Bikejump/></object>)");
    rideTo(52);
    const float climb = velocity().y;
    frame::setTimeScale(0);
    wait(2);
    frame::setTimeScale(1);
    // A push that had gathered during the pause would be let loose in these frames and carry the
    // speed well away from `climb`.
    frames(2);
    EXPECT_NEAR(velocity().y, climb, 3);
    wait(1);
    EXPECT_GT(position().y, 8);
}

TEST_F(OlderTraps, ADrumGoesBackToItsHopperUntilItHitsTheRider) {
    lay(R"(<DrumDrop at="0.3"/><gap length="0.6"/>)");
    // Kinematic keeps the drum from falling while the bike is parked over the gap. It is then set
    // down below the bike and released, so it must first go back above 6 and only then fall on the
    // rider.
    object("Drum").get<Body3D>()->setKinematic(true);
    parkAt(50.3f);
    object("Drum").setPosition({50.3f, -4, 0});
    object("Drum").get<Body3D>()->setKinematic(false);
    play("until y:Drum > 6 3\nuntil Motorcycle_Controller.crash true 3");
    EXPECT_TRUE(logged("Now Crash :: Drum"));
}

}  // namespace
}  // namespace ridgerun

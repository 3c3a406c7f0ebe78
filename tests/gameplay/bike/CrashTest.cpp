/*
 * Checks what follows when the rider crashes: the slow motion, the ragdoll, the fail notice, and
 * the other ways in which a ride can end or resume. The fixture lays a flat track and records when
 * the level-fail event fires; most tests then land the bike on its head and compare later times
 * and positions with that moment. A race takes another path, in which the bike comes back and no
 * notice is sent.
 */
#include "Yard.h"
#include "gameplay/camera/SmoothFollowCs.h"
#include "gameplay/run/GameController.h"
#include "menus/Menu_Kovrin.h"
#include "platform/physics3d/Body3D.h"
#include "platform/render/Renderer.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

class Crash : public Yard {
protected:
    Crash() {
        lay(Line{}.go(200));
        // The listener writes to this fixture, but is registered under the camera follower, which
        // must exist by now.
        GameController::levelFailEvent.add(
            {SmoothFollowCs::mee.get(), [this] { notices.push_back(frame::time()); }});
    }

    /// Returns in the frame in which the head touches down.
    void landOnHead(Vec2 velocity = {10, -3}) {
        toss({0, 3}, 180, velocity);
        // A race never gets to holded 1 by a crash, so waiting for that would not end; the respawn
        // flag marks the moment there.
        play(Menu_Kovrin::IsMultiPlayer ? "until RBike.isRegenerating true" : "until RBike.holded 1");
        crashTime = frame::time();
    }

    static Vec3 hips() { return bike().Hipp->object().position(); }

    std::vector<float> notices;
    float crashTime = 0;
};

// The crash steps are called a second time by hand while the first run is still under way. The
// camera must still be released 2.2 seconds after the crash, and the fail notice must come once,
// at 2 seconds. Throttle after that must not move the body.
TEST_F(Crash, AHeadFirstLandingRunsItsStepsOnceAndOnTime) {
    landOnHead();
    EXPECT_FLOAT_EQ(frame::timeScale(), 0.3f);
    EXPECT_TRUE(*Menu_Kovrin::goingtoFail);
    EXPECT_EQ(SmoothFollowCs::mee->player, Ref{bike().Hipp->object()});
    EXPECT_TRUE(bike().ragdoll_helmet->isLive());
    EXPECT_FALSE(bike().anim_helmet->isLive());

    wait(0.7f);
    EXPECT_EQ(frame::timeScale(), 1);
    EXPECT_FALSE(bike().crash());
    play(
        "call RBike.Exploid\n call RBike.ConvertBodyTo3D\n call RBike.ConvertAnimToPhyChar\n until RBike.holded 2");
    EXPECT_NEAR(frame::time() - crashTime, 2.2f, 0.05f);

    wait(6);
    EXPECT_THAT(notices, testing::ElementsAre(testing::FloatNear(crashTime + 2, 0.05f)));
    EXPECT_EQ(bike().fullset->name, "BikeSet");
    const Vec3 lying = hips();
    hold("ForwardInput", 1);
    EXPECT_THAT(hips(), IsNear(lying, 0.05f));
}

// The step that ends the slow motion may fall due while the game is paused. It must not set the
// time scale back to 1, or the pause would end by itself.
TEST_F(Crash, TheEndOfTheSlowMotionLeavesAPauseAlone) {
    landOnHead();
    frame::setTimeScale(0);
    play("call RCollisionTester.makefast");
    EXPECT_EQ(frame::timeScale(), 0);
}

TEST_F(Crash, ClearingTheSetTakesAllItsPiecesAndTheSlowMotion) {
    landOnHead();
    bike().ClearBikeSet();
    frames(1);
    EXPECT_EQ(frame::timeScale(), 1);
    for (const char* name : {"BikeSet", "BikeBody", "bike3d_col", "PhChar", "ForwardInput"})
        EXPECT_FALSE(scene::find(name)) << name;
}

TEST_F(Crash, AtTopSpeedTheRagdollStaysWholeAndAboveTheDeck) {
    const std::pair<float, Vec2> falls[]{
        {180, {17, -20}}, {-120, {17, -8}}, {130, {17, -25}}, {160, {-15, -4}}};
    // The yard is loaded anew for each fall, since a crashed bike cannot be ridden into the next
    // one.
    for (const auto& [degrees, speed] : falls) {
        load("BikeYard");
        lay(Line{}.go(200));
        toss({30, 4}, degrees, speed);
        std::vector<std::pair<Ref<Object>, float>> bones;
        for (const auto& limb : object("PhChar/Hips001").allInTree<Body3D>())
            bones.emplace_back(limb->object(), glm::length(limb->object().localPosition()));

        float stretch = 0, lowest = 0;
        hold("", 6, [&] {
            // The first body is left out of the stretch check: a bone's distance from its parent
            // is its joint length only below the root of the ragdoll.
            for (const auto& [bone, length] : std::span{bones}.subspan(1)) {
                stretch = std::max(stretch, glm::length(bone->localPosition()) - length);
                lowest = std::min(lowest, bone->position().y);
            }
        });
        EXPECT_EQ(bike().holded, RBike::cameraReleased) << degrees;
        EXPECT_LT(stretch, 0.15f) << degrees;
        EXPECT_GT(lowest, -0.1f) << degrees;
        EXPECT_LT(glm::length(bike().Hipp->velocity()), 0.5f) << degrees;
        EXPECT_GT(position().y, 0) << degrees;
    }
}

TEST_F(Crash, OnlyRealWaterDrownsAndItHasNoSlowMotion) {
    frames(1);
    // Zones stay in place once built, so the one that drowns has to come last: after it, holded
    // would read crashed for any other.
    const auto dip = [&](std::string_view zone) {
        build(fmt::format(R"(<object {}><BoxCollider2D size="9" trigger="true"/></object>)", zone));
        frames(3);
        return bike().holded;
    };
    EXPECT_EQ(dip(R"(name="puddle")"), RBike::riding);
    EXPECT_EQ(dip(R"(name="waterTrigger" layer="22")"), RBike::riding);
    EXPECT_EQ(dip(R"(name="waterTrigger" tag="Opponent")"), RBike::riding);
    EXPECT_EQ(dip(R"(name="deep waterTrigger 2")"), RBike::crashed);
    EXPECT_EQ(frame::timeScale(), 1);
    wait(3);
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(bike().holded, RBike::crashed);
}

// The bike keeps some forward way while the rider's hips gain almost none, yet both are thrown
// more than one unit up.
TEST_F(Crash, ABombStopsTheRideDeadAndThrowsBikeAndRiderUp) {
    hold("ForwardInput", 1);
    const Vec3 bikeWas = position(), hipsWere = hips();
    bike().Exploid();
    wait(0.5f);
    EXPECT_GT(position().x, bikeWas.x + 0.5f);
    EXPECT_GT(position().y, bikeWas.y + 1);
    EXPECT_LT(hips().x, hipsWere.x + 0.2f);
    EXPECT_GT(hips().y, hipsWere.y + 1);
    EXPECT_EQ(frame::timeScale(), 1);
}

// Two crashes in a row show that a respawn leaves the bike able to crash again. It returns two
// units above the safe point, so {40, 1, 0} puts it at {40, 3, 0}, and two seconds later it stands
// level.
TEST_F(Crash, InARaceEachCrashIsARespawn) {
    Menu_Kovrin::IsMultiPlayer = true;
    frames(1);
    for (const float x : {40, 70}) {
        bike().SafePointPos_MultiPlayer = {x, 1, 0};
        landOnHead();
        play("until RBike.isRegenerating false");
        EXPECT_NEAR(frame::time() - crashTime, 1, 0.05f);
        EXPECT_THAT(position(), IsNear(Vec3{x, 3, 0}));
        wait(2);
        EXPECT_NEAR(pitch(), 0, 3);
    }
    EXPECT_EQ(bike().holded, RBike::riding);
    EXPECT_THAT(notices, testing::IsEmpty());
}

TEST_F(Crash, ABridgeFallsOnceTheCrashedBikeLeavesIt) {
    // Kinematic and without gravity, the span can fall only if the game releases it. It reaches
    // from x = -3 to 3, so a bike put at x = 1 with speed 6 is over the edge in about a third of a
    // second.
    build(R"(<object name="Span" tag="Bridge" pos="0 50"><Body3D kinematic="true" useGravity="false"/>
               <BoxCollider3D size="6 1 4"/></object>)");
    toss({1, 51}, 0, {6, 0});
    bike().crash();
    wait(3);
    EXPECT_LT(object("Span").position().y, 45);
}

}  // namespace
}  // namespace ridgerun

/*
 * Rides the bike and checks where the cameras, view zones and scenery end up. The following camera
 * is judged by what it shows on screen and by the distance and angle it settles at, so the rides
 * last long enough for it to come to rest. The gallery tests need no bike: they move a target by
 * hand and look at what follows it.
 */
#include "../bike/Yard.h"
#include "gameplay/camera/ScenarioCamTrigger.h"
#include "gameplay/camera/SmoothFollowCs.h"
#include "legacy/gameplay3d/Introcam.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/triggercheck.h"
#include "platform/physics3d/Body3D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace ridgerun {
namespace {

class FollowCamera : public Yard {
protected:
    // Runs after Yard's constructor has loaded the scene. A test that loads the yard again loses
    // this deck and has to lay its own.
    FollowCamera() { lay(Line{}.go(600)); }

    static SmoothFollowCs& follower() { return *SmoothFollowCs::mee; }
    // Across the screen the result runs from 0 at the left edge to 1 at the right, for a point at
    // the bike's height.
    static Vec3 onScreen(float ahead) { return Camera::main()->worldToViewport(position() + ahead * xAxis); }
};

TEST_F(FollowCamera, ShowsTheBikeASeventhWideWithASecondOfTrackAhead) {
    hold("ForwardInput", 6);
    // Takes the bike as 2.7 long, 1.35 to either side of its position. The 17 units below are
    // about a second's ride at its top speed of 17.2.
    EXPECT_NEAR(onScreen(1.35f).x - onScreen(-1.35f).x, 1 / 7.0f, 0.015f);
    EXPECT_LT(onScreen(17).x, 1);
}

TEST_F(FollowCamera, AZoneHoldsItsViewOnlyWhileTheBikeIsDriven) {
    const std::tuple<const char*, float, float> views[]{
        {"Longview", 2.5f, 10}, {"Longview2", 3.75f, 10}, {"Longview3", 3.75f, 40}};
    for (const auto& [view, factor, angle] : views) {
        load("BikeYard");
        lay(Line{}.go(300));
        build(fmt::format(R"(<object use="camera/ViewZone" view="{}" pos="6 0"/>)", view));
        hold("ForwardInput", 13);
        EXPECT_NEAR(follower().distance / follower().Normaldistance, factor, 0.05f) << view;
        EXPECT_NEAR(*SmoothFollowCs::angle, angle, 0.5f) << view;
    }
    // Still in the last yard, with the widest view. Letting go of the throttle is enough to bring
    // back the normal distance and angle.
    hold("", 7);
    EXPECT_NEAR(follower().distance, follower().Normaldistance, 0.1f);
    EXPECT_NEAR(*SmoothFollowCs::angle, follower().Mangle, 0.1f);
}

TEST_F(FollowCamera, ClosesInOnACrashAndThenLetsGo) {
    toss({0, 3}, 180, {10, 0});
    wait(1.5f);
    EXPECT_NEAR(follower().distance, 1, 0.05f);
    play("until RBike.holded 2");
    const Vec3 released = follower().object().position();
    // If the camera still followed the thrown rider, this move would drag it along; the exact
    // comparison allows no drift at all.
    bike().Hipp->object().setPosition({90, 9, 0});
    wait(1);
    EXPECT_EQ(follower().object().position(), released);
}

TEST_F(FollowCamera, SkipsAnOlderIntroOnlyWhenResumingAtACheckpoint) {
    // A save position at 0 counts as no checkpoint, and a restart plays the intro in spite of one.
    // Both values must be set before the load, which also clears `isreset`, so a restart counts
    // once.
    for (const auto& [x, restart, skipped] :
         {std::tuple{0, false, false}, {5, false, true}, {5, true, false}}) {
        triggercheck::savepos = Vec3{x, 0, 0};
        Leveltarget::isreset = restart;
        load("BikeYard");
        frames(1);
        EXPECT_EQ(*Introcam::isskiped, skipped);
        EXPECT_FALSE(*Leveltarget::isreset);
    }
}

TEST_F(FollowCamera, OnlyTheFrontWheelSetsOffBoostersAndFire) {
    // The tag decides about the boost and the name about the fire. The zone at -1 lies by the back
    // wheel of the standing bike and must do nothing. At 5 the front wheel meets three zones:
    // "Fire" must not light, while "Fire_trigger2" does both.
    build(R"(<repeat>
               <row name="Fire_trigger1" x="-1" tag="Booster"/>
               <row name="Fire" x="5" tag="Untagged"/>
               <row name="Fire_trigger2" x="5" tag="Booster"/>
               <row name="Fire_trigger3" x="5" tag="Untagged"/>
               <object name="{name}" use="camera/ViewZone" view="{tag}" pos="{x} 0"/>
               <if test="{i != 4}"><object name="{name}a"><ParticleSystem autoPlay="false" loop="true"/></object></if>
             </repeat>)");
    hold("", 0.5f);
    EXPECT_FALSE(bike().Isbooster);
    hold("ForwardInput", 1.5f);
    EXPECT_TRUE(bike().Isbooster);
    EXPECT_FALSE(component<ParticleSystem>("Fire_trigger1a").playing());
    EXPECT_FALSE(component<ParticleSystem>("Firea").playing());
    EXPECT_TRUE(component<ParticleSystem>("Fire_trigger2a").playing());
}

using FollowerGallery = Launch;

TEST_F(FollowerGallery, TheSceneryLeapfrogsTheCameraBothWays) {
    load("FollowerGallery");
    frames(1);
    for (const float step : {3, -3}) {
        for (int i = 0; i < 200; ++i) {
            object("BikeBody").setPosition(object("BikeBody").position() + step * xAxis);
            frames(3);
            const float camera = Camera::main()->object().position().x;
            // The braces make `minmax` return copies; with two plain temporaries it would return
            // references to values already gone.
            const auto [back, front] =
                std::minmax({object("Segment1").position().x, object("Segment2").position().x});
            // The segments stay 91 apart and the camera stays over one of them, through 600 units
            // each way. Stopping at the first failure avoids hundreds of repeats.
            ASSERT_NEAR(front - back, 91, 0.01f);
            ASSERT_TRUE(camera > back && camera < front + 91) << camera;
        }
    }
    // The difference is signed: after the reset Segment2 is in front again, whichever led before.
    ScenarioCamTrigger::me->ResetScenarios();
    EXPECT_EQ(object("Segment2").position().x - object("Segment1").position().x, 91);
}

TEST_F(FollowerGallery, EachFollowerSettlesAtItsOwnPlace) {
    build(R"(<object name="Mark" pos="10 0 0" rot="0 90 0">
               <object name="Free"><TargetPlayerForControls/></object>
             </object>
             <object name="Tethered" pos="10 1 0"><RCamFollow Target="Mark"/></object>
             <object name="Behind"><SmoothFollow2 target="Mark" smoothRotation="false"/></object>
             <object name="Beside"><SmoothFollow_2 target="Mark" followBehind="false"/></object>)");
    frames(1);
    // Mark faces along x, so Behind ends 3 back and 3 up, looking down at it, and Beside 3 to its
    // side. Free is a child of Mark and yet keeps its place in the world.
    object("Mark").setPosition({20, 0, 0});
    wait(3);
    EXPECT_THAT(object("Tethered").position(), IsNear(Vec3{20, 5, 0}));
    EXPECT_THAT(object("Behind").position(), IsNear(Vec3{17, 3, 0}));
    EXPECT_THAT(object("Behind").forward(), IsNear(directionOf(Vec3{1, -1, 0})));
    EXPECT_THAT(object("Beside").position(), IsNear(Vec3{20, 3, -3}));
    EXPECT_THAT(object("Free").position(), IsNear(Vec3{10, 0, 0}));
}

}  // namespace
}  // namespace ridgerun

/*
 * Builds small scenes from XML text, lets frames pass and compares where objects, textures and
 * lights have got to with values worked out by hand. One table-driven test sends many movers
 * through the same loop, and the other tests each set up a single behaviour. The tests share the
 * frame clock and its time scale, so a test that slows time also sets it back before it goes on.
 * References returned by build stay in use across the waits, which is how a later state can be
 * read from them.
 */
#include "gameplay/scenery/PolyGenerator.h"
#include "platform/physics3d/Body3D.h"
#include "platform/render/Renderer.h"
#include "platform/render/lighting/Light.h"
#include "platform/time/Frame.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using Scenery = Launch;

/// What a mover has done to an object that stood at (1, 2, 0), at some times after it started.
struct Motion {
    // Seconds are readings of the frame clock, not gaps between samples, so the samples of a row
    // must stand in rising order.
    struct Sample {
        float seconds;
        float value;
    };
    // Element name and attributes without the angle brackets, since the loop puts the text between
    // "<" and "/>".
    const char* component;
    float (*measure)(const Object&);
    std::vector<Sample> samples;
    // Holds for every sample of the row; 0 asks for an exact match.
    float tolerance;
};

float x(const Object& object) { return object.position().x; }
float y(const Object& object) { return object.position().y; }
float width(const Object& object) { return object.localScale().x; }
// Gives a signed turn away from 0, which is why the table can expect -90 or -80 where a plain
// angle might read 270 or 280.
float roll(const Object& object) { return turnBetween(0, object.euler().z); }

TEST_F(Scenery, EachMoverFollowsItsCourse) {
    // Expected values include the starting point (1, 2, 0). In the first row y stays 2 through the
    // delay of 1 second, is 4 halfway through the move at 1.5 and ends at 2 + 4 = 6. The
    // pingPongMove row from -2 to 4 swings about x = 1 + 1 = 2 by 3 either way; its speed of
    // 1.5708 is a quarter turn a second, so x is 5, 2 and -1 after 1, 2 and 3 seconds. With factor
    // 2 the swing is cut off at its ends, so x is already 5 at 0.4 seconds.
    const Motion motions[] = {
        {"AnimObject _animationType='movement' direction='y' Value='4' _time='1' _delay='1'",
         y,
         {{0.9f, 2}, {1.5f, 4}, {2, 6}},
         0.2f},
        {"AnimObject direction='z' _easeType='easeInOutSine' Value='40' _time='1'",
         roll,
         {{0.25f, 5.9f}, {1, 40}, {2, 0}, {3, 40}},
         1.5f},
        {"Ping Value='6' Timetofinish='1.5'", y, {{0.5f, 4}, {1.5f, 6}, {3, 2}}, 0.2f},
        {"ScaleObj _xx='0.5'", width, {{0.5f, 0.75f}, {1, 1}, {2, 0.5f}}, 0.03f},
        {"Rotateobj Isrotate='true' Value='1' Timetofinish='4'", roll, {{1, 90}, {3, -90}, {4.5f, 45}}, 4},
        {"Rotateobj Value='40' Timetofinish='1'", roll, {{1, 40}, {1.25f, 30}, {2.25f, -40}, {3.5f, 40}}, 5},
        {"RopeJarAnimScript axis='z'", roll, {{1, -80}, {2, 80}, {3, -80}}, 1},
        {"RopeJarAnimScript ismoveto='true' moveaxis='x' movefrom='5' moveto='9' movetime='1'",
         x,
         {{1, 5}, {1.5f, 5}, {2, 5}, {3, 9}, {4, 5}, {5, 9}},
         0.1f},
        {"TestMove", x, {{2.5f, 3.5f}, {5, 11}, {7, 11}}, 0.1f},
        {"Rotate _myAxis='z' speed='30'", roll, {{2, 60}}, 0.1f},
        {"objectRotation Z_axsis='0.5'", roll, {{2, 60}}, 0.1f},
        {"rotateComponent zz='2' speed='15'", roll, {{2, 60}}, 0.1f},
        {"pingPongMove speed='1.5708' startPos='-2 0 0' endPos='4 0 0'", x, {{1, 5}, {2, 2}, {3, -1}}, 0.01f},
        {"pingPongMove speed='1.5708' factor='2' endPos='4 0 0'",
         x,
         {{0.4f, 5}, {1.6f, 5}, {2.4f, 1}},
         0.01f},
        {"pingPongMove isTriggerControled='true' endPos='4 0 0'", x, {{1, 1}}, 0},
        {"pingpongrot speed='1.5708' startPos='0 0 -30' endPos='0 0 30'", roll, {{1, 30}, {3, -30}}, 0.1f},
        {"MovingTrain val='0.1 0 0'", x, {{1, 7}}, 0.01f},
        {"Boat", y, {{1.57f, 2.2f}, {4.71f, 1.8f}}, 0.005f},
        {"Boat", roll, {{3.21f, -3}}, 0.05f},
    };
    for (const Motion& motion : motions) {
        // The clock must begin again for each row: the first row ends at 2 seconds and the second
        // already samples at 0.25.
        relaunch();
        const Object& mover = build(fmt::format("<object pos='1 2 0'><{}/></object>", motion.component));
        for (const auto [seconds, value] : motion.samples) {
            // Waits only for what is left, so after a sample at 0.9 the one at 1.5 takes about 0.6
            // seconds more.
            wait(seconds - frame::time());
            EXPECT_NEAR(motion.measure(mover), value, motion.tolerance)
                << motion.component << " at " << seconds;
        }
    }
}

// The waits count unscaled time, half of it at scale 0.5 and half at scale 1. The timed object
// turns 30 + 60 = 90 degrees, the stepped one 60 + 60 = 120 because each step counts in full, and
// the paced one 30 + 30 = 60.
TEST_F(Scenery, FixedStepsIgnoreTheTimeScaleAndTheOthersFollowIt) {
    // Must come before the objects have their first frame, because the paced one takes its rate
    // from that frame.
    frame::setTimeScale(0.5f);
    const Object& timed = build("<object><Rotate _myAxis='z' speed='60'/></object>");
    const Object& stepped = build("<object><objectRotation Z_axsis='1'/></object>");
    const Object& paced = build("<object><rotateComponent zz='1' speed='60'/></object>");
    wait(1);
    frame::setTimeScale(1);
    wait(1);
    EXPECT_NEAR(roll(timed), 90, 0.1);
    EXPECT_NEAR(roll(stepped), 120, 0.1);
    EXPECT_NEAR(roll(paced), 60, 0.1) << "it keeps the pace of its first frame";
}

TEST_F(Scenery, ALoopTrackWrapsItsFirstEightPiecesHoweverManyItHas) {
    // Two pieces lie within the limit of eight and nine go past it by one, so the last piece is
    // wrapped in the first case and left behind in the second.
    for (const int count : {2, 9}) {
        // Doubled braces come out of fmt::format as single ones, so the scene itself receives
        // P{1..9} and P{i}, while {0} becomes the count.
        Object& track = build(fmt::format(R"(<object><LoopTrack Objects="P{{1..{0}}}"/>
            <repeat var="i" from="1" to="{0}"><object name="P{{i}}" pos="-400.292 3 4"/></repeat></object>)",
                                          count));
        frames(1);
        // A wrapped piece jumps ahead by 1282.2903, from -400.292 to 881.9983, and keeps its y and
        // z.
        EXPECT_THAT(track.child(1).position(), IsNear({881.9983f, 3, 4}));
        EXPECT_EQ(x(track.child(count - 1)) > 0, count <= 8);
    }
}

TEST_F(Scenery, ATextureScrollsOnWhileItsRendererIsOff) {
    Renderer& renderer =
        *build(
             "<object><MaterialMover uvAnimationRate='2 1'/><Renderer><quad size='1 1'/></Renderer></object>")
             .get<Renderer>();
    wait(1);
    renderer.setEnabled(false);
    wait(1);
    // The offset still shows the 2 reached before the renderer went off. The second spent disabled
    // is made up afterwards, so three seconds at rate 2 give 6.
    EXPECT_NEAR(renderer.material().offset.x, 2, 1e-3);
    renderer.setEnabled(true);
    wait(1);
    EXPECT_NEAR(renderer.material().offset.x, 6, 1e-3);
    // Scrolling must stay with this renderer's material, or everything drawn with the shared plain
    // one would slide along.
    EXPECT_EQ(Material::plain()->offset.x, 0);
}

TEST_F(Scenery, ATextureIsScrolledByItsNameInTheMaterialOfItsNumber) {
    Renderer& renderer = *build(R"(<object>
        <MaterialMover materialIndex="1" textureName="_DetailTex" uvAnimationRate="0 -1"/>
        <Renderer><material name="a"/><material name="b"/><quad material="a"/><quad material="b" pos="2 0"/></Renderer>
      </object>)")
                              .get<Renderer>();
    wait(1);
    // The index counts from 0, so 1 means material "b". Only the offset of the named texture moves
    // there; the material's general offset stays zero.
    EXPECT_NEAR(renderer.material(1).textureOffset("_DetailTex").y, -1, 1e-3);
    EXPECT_EQ(renderer.material(1).offset, Vec2{0});
    EXPECT_EQ(renderer.sharedMaterial(0)->name, "a");
}

TEST_F(Scenery, ALightRunsThroughItsCurveOnceForEachEnabling) {
    Object& flash = build(
        "<object><Light/><ExplosionsLightCurves LightCurve='0 0.5, 1 1' GraphTimeMultiplier='2' "
        "GraphIntensityMultiplier='4'/></object>");
    Light& light = *flash.get<Light>();
    // Matches the first key of the curve without the multiplier of 4, which shows only once the
    // curve runs.
    EXPECT_EQ(light.intensity, 0.5f);
    for (int round = 0; round < 2; ++round) {
        wait(1);
        // The time multiplier stretches the curve to 2 seconds, so after 1 second it stands
        // halfway between 0.5 and 1, and 0.75 * 4 = 3.
        EXPECT_NEAR(light.intensity, 3, 0.05);
        wait(1.1f);
        EXPECT_EQ(light.intensity, 4);
        // A value the curve would never give. If it is still there a second later, the finished
        // curve has stopped writing to the light.
        light.intensity = 9;
        wait(1);
        EXPECT_EQ(light.intensity, 9);
        // Switching the object off and on starts the curve afresh, so the second round must see 3
        // and 4 again, not 9.
        flash.setActive(false);
        flash.setActive(true);
    }
}

TEST_F(Scenery, RenderQueuesGoToAsManyMaterialsAsThereAre) {
    const auto queuesAfter = [&](std::string_view fields) {
        const Renderer& renderer = *build(fmt::format(R"(<object><SetRenderQueue {}/><Renderer>
            <material name="a"/><material name="b"/><quad size="1 1" material="a"/><quad size="1 1" material="b"/>
            </Renderer></object>)",
                                                      fields))
                                        .get<Renderer>();
        frames(1);
        return std::pair(renderer.sharedMaterial(0)->drawQueue(), renderer.sharedMaterial(1)->drawQueue());
    };
    // Three queues meet two materials: the third number is dropped and must not lead past the end
    // of the list.
    EXPECT_EQ(queuesAfter("queues='10, 20, 30'"), std::pair(10, 20));
    // The single field `queue` has no effect on either material; both keep 2000.
    EXPECT_EQ(queuesAfter("queue='7'"), std::pair(2000, 2000));
}

TEST_F(Scenery, ACubeIsPutBackAfterOneSecondAndThenEveryFive) {
    const Object& cube = build("<object pos='0 9 0'><Body3D/><BoxCollider3D/><createcubes/></object>");
    for (const float seconds : {1.f, 6.f, 11.f}) {
        // Looks 0.1 seconds before and after each return. The cube has to be back near 9 without
        // its falling speed, or it would have dropped well below that by the second look.
        wait(seconds - 0.1f - frame::time());
        EXPECT_LT(y(cube), 6);
        wait(0.2f);
        EXPECT_NEAR(y(cube), 9, 0.15);
    }
}

TEST_F(Scenery, AFastBodyIsThrownBackFromAThinWallOfItsLayers) {
    // A trigger, so that nothing but the guard can stop the bodies.
    build("<object layer='3' pos='9 0 0'><BoxCollider3D size='0.02 50 50' trigger='true'/></object>");
    // The layer number also serves as the height, so the two shots fly apart at y = 3 and y = 6
    // and both meet the wall, which reaches from -25 to 25.
    const auto fire = [&](int layer) -> Object& {
        Object& shot = build(fmt::format(R"(<object pos="0 {0} 0"><Body3D useGravity="false"/>
            <BoxCollider3D size="0.2"/><DontGoThroughThings layerMask="{0}"/></object>)",
                                         layer));
        // At 120 units a second a body covers 2 units in a sixtieth of a second, so it can pass a
        // wall 0.02 thick between two steps. Unhindered it is near x = 60 after half a second.
        shot.get<Body3D>()->setVelocity({120, 0, 0});
        return shot;
    };
    const Object& guarded = fire(3);
    const Object& free = fire(6);
    wait(0.5f);
    EXPECT_LT(x(guarded), 11);
    EXPECT_GT(x(free), 50);
}

TEST_F(Scenery, TheGroundProbeTracesWhatLiesBelowIt) {
    // The box reaches from x = 9.9 to 20.1 with its top at y = 3, so the first point, at x = 10,
    // lies just inside the edge.
    build("<object pos='15 2 0'><BoxCollider3D size='10.2 2 2'/></object>");
    const PolyGenerator& probe = *scene::instantiate("scenery/props/GroundProbe").get<PolyGenerator>();
    frames(2);
    // Has to stop the test on failure, since front() of an empty list is undefined.
    ASSERT_EQ(probe.points.size(), 21);
    EXPECT_THAT(probe.points.front(), IsNear(Vec3{10, 3, 0}, 0.05f));
}

}  // namespace
}  // namespace ridgerun

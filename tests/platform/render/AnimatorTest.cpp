/*
 * Poses a rider through its Animator, steps the game, and checks where bones, skins and animated
 * objects end up. Bone places are read in the rider's own space, so a rest place taken before a
 * pose change can be compared with later ones.
 */
#include "platform/render/animation/Animator.h"

#include "platform/render/animation/Skin.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

class Poses : public Launch {
protected:
    /// Turned and far along, so that nothing passes by being at the origin.
    Object& rider = build(R"(<object use="rider/Animated" pos="300 20 0" rot="130"/>)");

    void choose(int pose) { rider.get<Animator>()->setInteger("CharPoseNo", pose); }
    Vec3 placeOf(std::string_view bone) const { return rider.toLocal(rider.find(bone)->position()); }
};

TEST_F(Poses, BlendInAndResetToRest) {
    const Vec3 rest = placeOf("Hips001");
    choose(2);
    frames(2);
    // The pose lowers x. A drop after two frames that is above 0 yet under half of the drop a
    // second later proves a blend instead of a snap.
    const float early = rest.x - placeOf("Hips001").x;
    wait(1);
    const float settled = rest.x - placeOf("Hips001").x;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, settled / 2);

    choose(-1);
    wait(2);
    EXPECT_THAT(placeOf("Hips001"), IsNear(rest));
}

TEST_F(Poses, HandsAndFeetStayOnTheBikeThroughEveryChange) {
    std::map<std::string, Vec3> holds;
    // Taken before the first pose is chosen, so drift that builds up over the nine changes shows
    // too.
    for (const char* end : {"RightHand", "LeftHand", "RightFoot", "LeftFoot"}) holds[end] = placeOf(end);
    for (const int pose : {0, 1, 2, 1, 3, 2, 0, 3, -1}) {
        choose(pose);
        for (int i = 0; i < 30; ++i) {
            frames(1);
            for (const auto& [end, hold] : holds)
                ASSERT_THAT(placeOf(end), IsNear(hold, 0.01f)) << end << " in pose " << pose;
        }
    }
}

TEST_F(Poses, ASkinGoesWithItsBones) {
    Skin& helmet = component<Skin>("Helmet");
    const Vec3 rest = helmet.model()->bounds().centre();
    Object& head = *rider.find("Head");
    // With the Animator off, nothing but moveBy places the head.
    rider.get<Animator>()->setEnabled(false);
    head.moveBy({0, 1, 0});
    frames(2);
    EXPECT_THAT(helmet.posed().bounds().centre(), IsNear(rest + yAxis));
    EXPECT_THAT(helmet.model()->bounds().centre(), IsNear(rest));
}

// A skin keeps a bent copy of its model, which thousands of bridge planks cannot afford.
TEST_F(Poses, AModelNamedOnAnObjectIsDrawnUnbent) {
    Object& plank = build(R"(<object model="track/Link; length=1; color=#ffffff; edge=#ffffff"/>)");
    EXPECT_NE(plank.get<Renderer>(), nullptr);
    EXPECT_EQ(plank.get<Skin>(), nullptr);
}

TEST_F(Poses, KeysLoopAndStandStillWhileDisabled) {
    Object& slider = build(R"(<object pos="1 2 0"><Animator animation="test/Slide"/></object>)");
    wait(0.5f);
    EXPECT_NEAR(slider.position().x, 3, 0.15f);
    slider.get<Animator>()->setEnabled(false);
    wait(0.7f);
    slider.get<Animator>()->setEnabled(true);
    // Disabled time does not count: 0.5 + 2.5 puts the keys at 3 seconds, not 3.7, and x is 5
    // there.
    wait(2.5f);
    EXPECT_THAT(slider.position(), IsNear(Vec3{5, 2, 0}, 0.02f));
}

}  // namespace
}  // namespace ridgerun

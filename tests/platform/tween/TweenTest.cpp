/*
 * Starts tweens on a box, lets a set time pass and compares where the box then stands with values
 * worked out by hand. The box sits at (0, 1) on a shelf at (10, 0), so its world and local
 * positions differ and a tween that mixed them up would show. Unless a test gives a time, a tween
 * lasts one second. The last test calls the easing curves directly, without a scene.
 */
#include "platform/tween/Tween.h"

#include "platform/resources/Value.h"
#include "platform/scene/Tintable.h"
#include "platform/time/Frame.h"
#include "support/Launch.h"
#include "support/Recorder.h"

namespace ridgerun {
namespace {

struct Paint final : Component, Tintable {
    Color tint() const override { return color; }
    void setTint(Color next) override { color = next; }
    Color color;
};

class Tweens : public Launch {
protected:
    static constexpr auto linear = Ease::linear;
    Object& box =
        build("<object name='Shelf' pos='10 0'><object name='Box' pos='0 1'><Recorder/></object></object>")
            .child(0);
};

TEST_F(Tweens, ChangeOnlyTheNamedAxesAndCompleteOnce) {
    tween::moveTo(box, {.x = 20},
                  {.ease = linear, .onComplete = {box.get<Recorder>().get(), &Recorder::ring}});
    // Half of the way from 10 to 20 is 15, while y keeps its 1 because only x was named.
    wait(0.5f);
    EXPECT_THAT(box.position(), IsNear({15, 1, 0}));
    Recorder::take();
    wait(2);
    EXPECT_THAT(box.position(), IsNear({20, 1, 0}));
    EXPECT_THAT(Recorder::take(), testing::ElementsAre("Box.ring"));
}

TEST_F(Tweens, AFadeInAndALaterFadeOutCanBeQueuedTogether) {
    auto& paint = scene::create("Label", box).add<Paint>([](Paint& it) { it.color.a = 0; });
    tween::fadeTo(box, 1, {.time = 0.5f, .delay = 0.2f});
    tween::fadeTo(box, 0, {.time = 0.5f, .delay = 2});
    // The first fade is over at 0.7 seconds and the second starts at 2. Had the later request
    // replaced the earlier, the alpha would still be 0 here.
    wait(1.9f);
    EXPECT_EQ(paint.color.a, 1);
    wait(1);
    EXPECT_EQ(paint.color.a, 0);
}

TEST_F(Tweens, ANewOneReplacesItsKindButARepeatedRequestAddsNothing) {
    tween::moveTo(box, {.x = 100}, {.time = 10, .local = true});
    tween::scaleTo(box, tween::all(Vec3{2}));
    tween::moveTo(box, {.x = 6}, {.local = true});
    // The requests span half a second, while the first is still in its delay, so they count as one
    // quarter turn. Were all thirty added up, the box would turn 7.5 times and end at 180 degrees
    // instead of 90.
    for (int i = 0; i < 30; ++i) {
        tween::rotateBy(box, {.z = 0.25f}, {.time = 0.1f, .delay = 1});
        frames(1);
    }
    wait(3);
    EXPECT_THAT(box.localPosition(), IsNear({6, 1, 0}));
    EXPECT_THAT(box.localScale(), IsNear({2, 2, 2}));
    EXPECT_THAT(box.euler(), IsNear({0, 0, 90}));
}

TEST_F(Tweens, AFromTweenJumpsAtOnceAndAlwaysComesHome) {
    const auto enter = [&] {
        tween::moveFrom(box, {.y = 1000}, {.delay = 0.5f, .ease = linear, .local = true});
    };
    enter();
    EXPECT_EQ(box.localPosition().y, 1000);
    wait(1);
    // The box is halfway home here, at a height of about 500. The second entrance must still end
    // at 1, not at the place where the first was broken off.
    box.setActive(false);
    box.setActive(true);
    enter();
    wait(2);
    EXPECT_THAT(box.localPosition(), IsNear({0, 1, 0}));
}

TEST_F(Tweens, LoopsRunUntilTheObjectIsDeactivated) {
    tween::moveBy(box, {.x = 4}, {.ease = linear, .loop = Loop::pingPong});
    tween::rotateTo(box, {.z = -40}, {.ease = linear, .loop = Loop::loop});
    // Fifty round trips take 100 seconds. Then comes one second out and a quarter back, so the box
    // is 3 of its 4 units away, at 13. The turn starts afresh each second and is a quarter
    // through: -10 degrees, read as 350.
    wait(101.25f);
    EXPECT_THAT(box.position(), IsNear({13, 1, 0}));
    EXPECT_THAT(box.euler(), IsNear(Vec3{0, 0, 350}, 0.01f));
    box.setActive(false);
    box.setActive(true);
    // Had the move gone on, this half second would have brought the box to 11.
    wait(0.5f);
    EXPECT_THAT(box.position(), IsNear({13, 1, 0}));
}

TEST_F(Tweens, OnlyRealTimeOnesRunInAPause) {
    frame::setTimeScale(0);
    tween::moveTo(box, {.y = 5});
    tween::scaleBy(box, {.x = 3}, {.realTime = true});
    wait(1);
    EXPECT_EQ(box.position().y, 1);
    EXPECT_THAT(box.localScale(), IsNear({3, 1, 1}));
}

TEST_F(Tweens, APathPassesThroughItsPoints) {
    tween::moveAlong(box, {{4, 5, 0}, {8, 1, 0}}, {.time = 2, .ease = linear, .local = true});
    // Both legs are equally long, so half of the time ends exactly on the middle point.
    wait(1);
    EXPECT_THAT(box.localPosition(), IsNear({4, 5, 0}));
    wait(1);
    EXPECT_THAT(box.localPosition(), IsNear({8, 1, 0}));
}

TEST(Eases, HaveTheirKnownValues) {
    // Worked by hand, easeInOutQuad at 0.75 is 1 - 2 × 0.25² = 0.875. The back and elastic curves
    // leave the range from 0 to 1, so a result must not be clamped.
    const std::tuple<const char*, float, float> cases[] = {
        {"easeInQuad", 0.5f, 0.25f},        {"easeInOutQuad", 0.75f, 0.875f},
        {"easeOutExpo", 0.1f, 0.5f},        {"easeInOutSine", 0.25f, 0.1464f},
        {"easeInBack", 0.5f, -0.0877f},     {"easeOutBounce", 0.5f, 0.7656f},
        {"easeOutElastic", 0.15f, 1.3536f}, {"easeOutElasticQuorvel", 0.15f, 1.6747f},
    };
    for (const auto& [name, time, value] : cases)
        EXPECT_NEAR(eased(parsed<Ease>(name), time), value, 1e-3) << name;
}

}  // namespace
}  // namespace ridgerun

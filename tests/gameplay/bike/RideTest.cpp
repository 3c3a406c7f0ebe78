/*
 * Puts the bike on laid ground or throws it into the air, works its buttons for a set time and
 * compares speed, attitude and pose with expected numbers. Buttons stay down until the next
 * `hold`, so successive calls make one ride and an empty one lets go. Checks passed to `hold` run
 * in each frame and so see what is over by the end.
 */
#include "Yard.h"
#include "gameplay/bike/BikeUpgrade.h"
#include "gameplay/bike/CharController.h"
#include "gameplay/bike/controls/JoyStickTest.h"
#include "gameplay/run/GameController.h"
#include "platform/render/Display.h"

namespace ridgerun {
namespace {

constexpr float oneStep = 1 / 60.0f;

class Ride : public Yard {
protected:
    // The wait lets the bike start and settle on the deck, so that the tests begin from rest.
    void layFlat() {
        lay(Line{}.go(400));
        wait(0.3f);
    }
    static float rearSquat() { return bike().backwheel->object().localPosition().y; }
};

TEST_F(Ride, InputsRampByStepAndResetOnlyWhenEveryFingerIsUp) {
    layFlat();
    hold("ForwardInput RightLean", 4 * oneStep);
    EXPECT_NEAR(bike()._vertical, 0.4f, 1e-4f);
    EXPECT_EQ(object("ForwardInput").localScale(), Vec3{1.5f});

    // Opposite buttons cancel, so the 0.4 from four steps of 0.1 stays. RightLean is up now, yet
    // its value stays too, because other fingers are still down.
    hold("ForwardInput BackwardInput", 0.5f);
    EXPECT_NEAR(bike()._vertical, 0.4f, 1e-4f);
    EXPECT_GE(bike()._horizontal, 0.39f);

    // With nothing held both axes drop to zero at once; ramping down by 0.1 a step would leave 0.2
    // here.
    hold("", 2 * oneStep);
    EXPECT_EQ(bike()._vertical, 0);
    EXPECT_EQ(bike()._horizontal, 0);
    EXPECT_EQ(object("ForwardInput").localScale(), Vec3{1.3f});
}

TEST_F(Ride, TheButtonsAndTheirKeysWorkOnEveryScreenShape) {
    layFlat();
    for (const int width : {960, 1680}) {
        display::useOffscreen(width, 720);
        for (const auto& [key, input, value] : {std::tuple{"W", &bike()._vertical, 1},
                                                {"Down", &bike()._vertical, -1},
                                                {"Left", &bike()._horizontal, -1},
                                                {"D", &bike()._horizontal, 1}}) {
            hold("", 0.5f);
            float reached = 0;
            // The axis returns to zero once the key is up, so the last other value is kept. The
            // init capture is needed because lambdas could not capture structured bindings before
            // C++20.
            watch(fmt::format("key {} 0.25", key),
                  [&, input = input] { reached = *input != 0 ? *input : reached; });
            EXPECT_EQ(reached, value) << key << " at " << width;
        }
    }
}

TEST_F(Ride, ItReachesTopSpeedAndCrossesSeamsWithoutAJolt) {
    layFlat();
    hold("ForwardInput", 2.5f);
    // At 17.2 a second this covers about 258 units, or some 500 seams between half-unit pieces. A
    // bump at one would show as vertical speed in that frame.
    hold("ForwardInput", 15, [] {
        EXPECT_NEAR(velocity().x, 17.2f, 0.05f);
        EXPECT_NEAR(velocity().y, 0, 0.02f);
    });
    hold("BackwardInput", 5);
    EXPECT_NEAR(velocity().x, -15, 0.3f);
}

TEST_F(Ride, ItClimbsFortyFiveDegreesFromAStandstill) {
    lay(Line{}.go(3).arc(5, 45).go(60));
    hold("ForwardInput", 6);
    EXPECT_GT(position().y, 20);
    EXPECT_NEAR(pitch(), 45, 2);
}

TEST_F(Ride, ItHoldsLoopsOnBothWheels) {
    for (const float radius : {4, 6, 8}) {
        load("BikeYard");
        lay(Line{}.go(40).arc(radius, 260));
        bool wasUpsideDown = false;
        hold("ForwardInput", 5, [&] {
            // Only the part above 1.5 radii is checked. The deck turns through 260 degrees and so
            // ends about 1.17 radii high, below this limit, and riding off its end doesn't count
            // as lost contact.
            if (position().y < 1.5f * radius) return;
            wasUpsideDown |= std::abs(pitch()) > 170;
            EXPECT_TRUE(bike().rayHit_front && bike().rayHit_back && bike().holded == RBike::riding)
                << radius;
        });
        EXPECT_TRUE(wasUpsideDown) << radius;
    }
}

TEST_F(Ride, AJumpFliesTheDistanceThatTheLevelsCountOn) {
    const Line kicker = Line{}.go(40).arc(10, 25).go(1.5f);
    lay(kicker);
    // Giving the points replaces the default ones, so this deck starts at 50 and leaves a gap
    // after the kicker's lip at about 45.6.
    lay(Line{.points = {{50, 0}, {200, 0}}});
    float touchdown = 0;
    hold("ForwardInput", 6, [&] {
        // The bike is just as low on the run-up, so x has to be past 50. Zero means not landed
        // yet, which keeps the first touch, near 45.6 + 21.5 = 67.1.
        if (touchdown == 0 && position().x > 50 && position().y < 0.6f) touchdown = position().x;
    });
    EXPECT_NEAR(touchdown - kicker.points.back().x, 21.5f, 0.7f);
    EXPECT_EQ(bike().holded, RBike::riding);
}

TEST_F(Ride, AHardLandingUsesTheSuspensionAndKeepsItsSpeed) {
    layFlat();
    toss({0, 25}, 5, {15, 0});
    float deepest = 0;
    hold("", 2.6f, [&] { deepest = std::max(deepest, rearSquat()); });
    EXPECT_NEAR(deepest, 0.25f, 0.06f);
    EXPECT_NEAR(rearSquat(), 0, 0.03f);
    EXPECT_NEAR(position().y, 0.45f, 0.05f);
    EXPECT_GT(velocity().x, 13.5f);

    const Vec3 hub = bike().backwheel->object().position();
    EXPECT_LT(angleBetween(bike().BWheelRod->right(), hub - bike().BWheelRod->position()), 1);
    EXPECT_THAT(bike().FSuspension->position(), IsNear(bike().frontwheel->object().position(), 0.01f));
}

TEST_F(Ride, LeaningBackLiftsTheFrontWheelAndLeaningForwardDropsIt) {
    layFlat();
    hold("ForwardInput", 1);
    hold("ForwardInput LeftLean", 0.8f);
    EXPECT_GT(pitch(), 30);
    EXPECT_FALSE(bike().rayHit_front);
    EXPECT_EQ(CharController::obj->currentPose, 2);

    hold("ForwardInput RightLean", 1.5f);
    EXPECT_NEAR(pitch(), 0, 3);
    EXPECT_EQ(CharController::obj->currentPose, 1);
}

TEST_F(Ride, LeaningInTheAirSavesALanding) {
    for (const auto& [buttons, outcome] : {std::pair{"LeftLean", RBike::riding}, {"", RBike::crashed}}) {
        load("BikeYard");
        layFlat();
        toss({0, 7}, -105, {12, 6});
        hold(buttons, 1.2f);
        hold("", 1.5f);
        EXPECT_EQ(bike().holded, outcome);
    }
}

TEST_F(Ride, TheRiderPosesByTheBikesAttitude) {
    // Angles run from 0 to 360, so 290 and 340 are nose down by 70 and 20.
    for (const auto& [degrees, pose] :
         {std::pair{0, 0}, {30, 3}, {60, 1}, {120, 0}, {290, 2}, {340, 0}, {358, 3}}) {
        toss({0, 100}, static_cast<float>(degrees), {});
        frames(1);
        EXPECT_EQ(CharController::obj->currentPose, pose) << degrees;
    }
}

TEST_F(Ride, ABoostPushesOnlyOnTheGroundAndEndsAfterItsSteps) {
    layFlat();
    toss({0, 8}, 0, {});
    frames(2);
    // Asked for in the air, the boost waits for the ground: nothing after 40 frames, on at frame
    // 195, over by frame 205.
    bike().SetBoosterForce();
    frames(40);
    EXPECT_FALSE(bike().Isbooster);
    EXPECT_NEAR(velocity().x, 0, 0.01f);
    frames(155);
    EXPECT_TRUE(bike().Isbooster);
    EXPECT_GT(velocity().x, 16);
    frames(10);
    EXPECT_FALSE(bike().Isbooster);
}

TEST_F(Ride, ABounceThrowsItFourUnitsUp) {
    layFlat();
    bike().run(bike().Addangularforce());
    float highest = 0;
    hold("", 1.2f, [&] { highest = std::max(highest, position().y); });
    EXPECT_NEAR(highest - 0.45f, 4.1f, 0.4f);
}

TEST_F(Ride, APausedGameIgnoresTheButtons) {
    layFlat();
    BikeUpgrade::IsGamePaused = true;
    hold("ForwardInput", 1);
    EXPECT_NEAR(position().x, 0, 0.02f);
}

TEST_F(Ride, ItStartsAtTheSavePointWhereverItsSetStood) {
    GameController::savepoint = Vec3{120, 9, 0};
    build(R"(<object use="bike/BikeSet" pos="7 3"/>)");
    frames(1);
    EXPECT_THAT(position(), IsNear(Vec3{120, 9, 0}, 0.02f));
    EXPECT_THAT(bike().frontwheel->object().position(), IsNear(Vec3{120.9f, 9, 0}, 0.05f));
}

TEST_F(Ride, TheJoystickLayoutSwapsTheButtonsForAKnobThatLeans) {
    // The flag has to be set before the yard loads, hence a second load after the constructor's.
    JoyStickTest::joystickActivated = true;
    load("BikeYard");
    layFlat();
    EXPECT_FALSE(object("LeftLean").isActive());
    hold("LeanJoyStick", 0.1f);
    // Moving the start of the drag 30 to the left acts like a finger dragged 30 to the right. That
    // is a full lean and shifts the knob from -6 to -5; the calls below ease it back.
    bike().initXpos -= 30;
    bike().JoyStickFunction();
    EXPECT_EQ(bike()._horizontal, 1);
    EXPECT_EQ(object("LeanJoyStick").position().x, -5);

    hold("", 0.1f);
    for (int i = 0; i < 60; ++i) bike().JoyStickFunction();
    EXPECT_NEAR(object("LeanJoyStick").position().x, -6, 0.01f);
}

}  // namespace
}  // namespace ridgerun

/*
 * Tries the prototype bike in its own test scene: throttle in the air, the landing, and the reset
 * key with and without shift. The scene gets a second to settle before each test, which then sets
 * the bike straight into the position it needs.
 */
#include "platform/input/Events.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/WheelCollider3D.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

class PrototypeBike : public Launch {
protected:
    void SetUp() override {
        load("BikeTestingScene");
        wait(1);
    }

    static Vec3 velocity() { return component<Body3D>("ProBike").velocity(); }
};

TEST_F(PrototypeBike, ThrottleInTheAirOnlySpinsTheRearWheelUntilItLands) {
    object("ProBike").setPosition({0, 5, 0});
    frames(2);
    play("hold ForwardInput 0.6");
    EXPECT_NEAR(velocity().x, 0, 0.05f);
    // The wheel spins up while the bike gains no speed, as the tyre has no ground to push against.
    EXPECT_GT(component<WheelCollider3D>("RearWheel").rpm(), 300);
    play("expect wheelalignment.isair true\nhold ForwardInput 1.5");

    play("wait 4\nexpect wheelalignment.isair false");
    EXPECT_NEAR(velocity().x, 0, 0.05f);
    EXPECT_NEAR(turnBetween(0, object("SwingArm").localEuler().x), -20, 2);
}

TEST_F(PrototypeBike, AResetStandsItUpAndWithShiftPutsItInThePaddock) {
    Object& bike = object("ProBike");
    bike.setPosition({10, 3, 0});
    // Pitched over by 60 degrees and turned by 90, so that it faces along x. The reset must undo
    // the pitch but keep the heading and the place.
    bike.setEuler({-60, 90, 0});
    play("key R");
    wait(3);
    EXPECT_THAT(bike.position(), IsNear(Vec3{10, 0.45f, 0}, 0.3f));
    EXPECT_THAT(bike.forward(), IsNear(xAxis, 0.05f));

    // Posted without a matching release, so shift is still down when the script presses R.
    input::post(input::KeyDown{Key::RightShift});
    play("key R");
    wait(3);
    EXPECT_THAT(bike.position(), IsNear(Vec3{0, 0.45f, -11}, 0.3f));
    EXPECT_THAT(object("helmet").position(), IsNear(Vec3{0, 2.2f, -10.9f}, 0.4f));
    play("hold ForwardInput 1");
    EXPECT_GT(velocity().z, 10);
}

}  // namespace
}  // namespace ridgerun

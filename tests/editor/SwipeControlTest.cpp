#include "editor/widgets/SwipeControlXY.h"
#include "platform/input/Events.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

class SwipeControl : public Launch {
protected:
    /// Over the whole screen, with pages 100 pixels apart along x and none along y.
    SwipeControlXY& control(int startPage) {
        Object& made = build(fmt::format(
            R"(<object><SwipeControlXY activeArea="0 0 1280 720" pxDistBetweenValues="100 0" maxValue="3 0"
                                       startValue="{0} 0" currentValue="{0} 0"/></object>)",
            startPage));
        wait(0.5f);
        return *made.get<SwipeControlXY>();
    }

    /// Presses, and moves left by so many pixels in each frame.
    void pull(std::initializer_list<float> steps) {
        Vec2 at{900, 300};
        input::post(input::FingerDown{1, at});
        frames(1);
        for (const float step : steps) {
            at += Vec2{-step, 7};
            input::post(input::FingerMove{1, at});
            frames(1);
        }
    }

    void lift(bool cancelled = false) {
        input::post(input::FingerUp{1, cancelled});
        frames(1);
    }
};

TEST_F(SwipeControl, AFlingCountsItsSpeedAndACancelledOneNothing) {
    SwipeControlXY& swipe = control(1);
    pull({40, 0, 0, 0, 0, 0});
    lift();
    EXPECT_EQ(swipe.currentValue.x, 1);
    wait(3);

    pull({40});
    lift(true);
    EXPECT_EQ(swipe.currentValue.x, 1);
    wait(3);
    EXPECT_NEAR(swipe.smoothValue.x, 1, 1e-3f);

    pull({40});
    lift();
    EXPECT_EQ(swipe.currentValue.x, 2);
}

TEST_F(SwipeControl, ADragOvershootsALittleAndAnAxisWithoutPagesStaysAtZero) {
    SwipeControlXY& swipe = control(0);
    pull({-300});
    EXPECT_EQ(swipe.smoothValue, Vec2(-0.12f, 0));
    lift();
    pull({400, 400});
    EXPECT_FLOAT_EQ(swipe.smoothValue.x, 3.12f);
    lift();
    wait(3);
    EXPECT_THAT(Vec3(swipe.smoothValue, 0), IsNear({3, 0, 0}));
}

TEST_F(SwipeControl, AShortOrEmptyStripHasOnePage) {
    for (const char* list : {"", "Inventory/bomb, Inventory/rocket"}) {
        Object& strip = build(fmt::format(
            R"(<object><SwipeControlXY/><ImageDisplayXYVertical img="{}" imgRect="-640 -360 1280 720"
                                                                dot="prototype/Dot" debug="true"/></object>)",
            list));
        wait(0.5f);
        pull({50, 50});
        lift();
        wait(3);
        EXPECT_THAT(Vec3(strip.get<SwipeControlXY>()->smoothValue, 0), IsNear({0, 0, 0}));
        strip.destroy();
    }
}

}  // namespace
}  // namespace ridgerun

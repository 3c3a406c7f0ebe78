/*
 * Feeds raw finger, key, mouse and wheel events into the input layer and checks the touches, key
 * states and pointer that come out frame by frame. Events are posted first and take effect when
 * frames run, so the number of frames between a post and a check matters. Key bindings join the
 * two halves: a held key becomes a finger on a control in the scene, and an Ear on that object
 * records what it hears.
 */
#include <SDL.h>

#include "platform/input/Controls.h"
#include "platform/input/Events.h"
#include "platform/input/SdlInput.h"
#include "platform/scene/Behaviour.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using namespace input;
using testing::ElementsAre;

/// Spells what it hears: d for down, - for each frame held, u for up.
struct Ear final : Behaviour {
    void onPointerDown() override { heard += 'd'; }
    void onPointerDrag() override { heard += '-'; }
    void onPointerUp() override { heard += 'u'; }
    std::string heard;
};

class Input : public Launch {
protected:
    /// A pedal under an overlay camera, with a wall of the main camera behind it and a hidden page over it.
    Ear& buildPedal() {
        // The orthographic view shows 72 pixels to the unit, so the pedal at (5, -3) from the
        // camera's axis appears at 640 + 360 = 1000 and 360 - 216 = 144. The page starts inactive
        // so that a test can cover the pedal midway.
        build(R"(
            <object name="Main" pos="0 0 -10"><Camera layers="0"/></object>
            <object name="Wall" pos="0 0 -5"><BoxCollider3D size="40 40 1"/></object>
            <object name="Overlay" pos="0 0 -10" layer="5"><Camera orthographic="true" depth="1" layers="5"/>
              <object name="Pedal" pos="5 -3 10"><BoxCollider3D/><KeyBinding keys="Up, W"/></object></object>
            <object name="Page" active="false"><Canvas/><Panel/></object>)");
        return object("Pedal").add<Ear>();
    }

    // Gathers phases in frame order; a frame without touches adds nothing, so the length of the
    // result also tells how many touches were seen.
    std::vector<TouchPhase> phasesOver(int count) {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < count; ++i) {
            frames(1);
            for (const Touch& touch : touches()) phases.push_back(touch.phase);
        }
        return phases;
    }
};

TEST_F(Input, ADoubleClickWithinOneFrameLosesNoEdge) {
    // All four events wait in the queue before the first frame. Were they applied at once, the
    // first click would vanish, so the edges are dealt out one frame apart.
    post(FingerDown{7, {10, 10}});
    post(FingerUp{7});
    post(FingerDown{7, {20, 20}});
    post(FingerMove{7, {30, 20}});
    using enum TouchPhase;
    EXPECT_THAT(phasesOver(5), ElementsAre(Began, Ended, Began, Moved, Still));

    post(KeyDown{Key::Escape});
    post(KeyUp{Key::Escape});
    frames(1);
    EXPECT_TRUE(backPressed() && keyHeld(Key::Escape));
    frames(1);
    EXPECT_TRUE(!backPressed() && keyReleased(Key::Escape));

    // A press taken by one reader is gone for the rest of the frame, and the next press is new.
    for (int press = 0; press < 2; ++press) {
        post(KeyDown{Key::Escape});
        frames(1);
        EXPECT_TRUE(takeKeyPress(Key::Escape));
        EXPECT_FALSE(backPressed() || takeKeyPress(Key::Escape));
        EXPECT_TRUE(keyHeld(Key::Escape));
        // Without this release the second round's key down would not be a new press.
        post(KeyUp{Key::Escape});
        frames(1);
    }
}

TEST_F(Input, ThePointerIsTheFirstFingerAndLosingFocusLetsGoOfAll) {
    post(FingerDown{1, {10, 10}});
    post(KeyDown{Key::W});
    frames(1);
    post(FingerDown{2, {500, 500}});
    frames(1);
    EXPECT_FALSE(pointerPressed());
    EXPECT_EQ(pointer(), (Vec2{10, 10}));

    post(FocusLost{});
    // Two frames are watched but two phases expected: both fingers are cancelled in the first
    // frame and gone in the second.
    EXPECT_THAT(phasesOver(2), ElementsAre(TouchPhase::Cancelled, TouchPhase::Cancelled));
    EXPECT_FALSE(pointerHeld() || keyHeld(Key::W));
}

TEST_F(Input, AWindowsMouseCountsFromTheBottomAndIsNotDoubledByTouches) {
    SDL_Event event{};
    event.button = {.type = SDL_MOUSEBUTTONDOWN,
                    .timestamp = 0,
                    .windowID = 0,
                    .which = SDL_TOUCH_MOUSEID,
                    .button = SDL_BUTTON_LEFT,
                    .state = SDL_PRESSED,
                    .clicks = 1,
                    .padding1 = 0,
                    .x = 100,
                    .y = 20};
    postFromSdl(event);
    // SDL marks mouse events it makes from touches with this id. The finger itself already gives a
    // touch, so the copy must add none.
    EXPECT_THAT(phasesOver(1), ElementsAre());

    event.button.which = 0;
    postFromSdl(event);
    frames(1);
    EXPECT_TRUE(pointerPressed());
    EXPECT_THAT(pointer(), IsNear(Vec2{100, 700}, 1.0f));
}

TEST_F(Input, TheWheelSpreadsTwoFingersThatPressNothing) {
    buildPedal();
    const Ear& wall = object("Wall").add<Ear>();
    post(Hover{{640, 360}});
    post(WheelTurn{2});
    float spread = 0;
    for (int frame = 0; frame < 40; ++frame) {
        frames(1);
        ASSERT_FALSE(pointerHeld());
        // The change in distance between the fingers is summed over the whole gesture, and the
        // size check guards the indexing before they appear and after they lift.
        if (touches().size() == 2) spread += touches()[1].delta.x - touches()[0].delta.x;
    }
    EXPECT_NEAR(spread, 20, 0.5);
    EXPECT_TRUE(touches().empty());
    EXPECT_EQ(wall.heard, "");
}

TEST_F(Input, AKeyHoldsAFingerOnItsControlWhileNothingCoversIt) {
    const Ear& pedal = buildPedal();
    post(KeyDown{Key::W});
    frames(1);
    ASSERT_EQ(touches().size(), 1u);
    EXPECT_THAT(touches()[0].position, IsNear(Vec2{1000, 144}, 0.1f));
    EXPECT_TRUE(keyHeld(Key::W) && !keyPressed(Key::W));  // The press was the pedal's alone.

    object("Page").setActive(true);
    frames(3);
    EXPECT_EQ(controls::locate("Pedal").obstacle, "covered by Page");
    object("Page").setActive(false);
    frames(2);
    post(KeyUp{Key::W});
    frames(2);
    // The first d is the key's press, u the page covering the pedal, d- the finger's return while
    // the key is still held, and the last u the key's release.
    EXPECT_EQ(pedal.heard, "dud-u");
}

TEST_F(Input, TheMouseStillPointsWhileAKeyIsHeld) {
    buildPedal();
    const Ear& wall = object("Wall").add<Ear>();
    post(KeyDown{Key::Up});
    frames(2);
    // The key's finger came first, yet the pointer must follow the mouse.
    post(FingerDown{0, {100, 600}});
    frames(1);
    EXPECT_TRUE(pointerPressed());
    EXPECT_EQ(pointer(), (Vec2{100, 600}));
    EXPECT_EQ(wall.heard, "d");
}

TEST_F(Input, AControlMayBeDestroyedUnderAFinger) {
    buildPedal();
    post(KeyDown{Key::Up});
    frames(2);
    object("Overlay").destroy();
    frames(3);
    // The key was never released, so the finger has to go because its control did.
    EXPECT_TRUE(touches().empty());
}

}  // namespace
}  // namespace ridgerun

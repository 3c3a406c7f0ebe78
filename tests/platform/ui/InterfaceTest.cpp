/*
 * Builds small interfaces from XML, works them with scripted taps, drags and keys, and checks
 * positions, clicks and drawn pixels. Layout and input tests run frames, while drawing tests call
 * picture(), which draws the interface straight away without letting time pass. Positions and
 * pixels count from the bottom left of a screen of 1280 by 720 unless a test changes it, so an
 * object at (0, 0) on a canvas has its centre at (640, 360). Clicks are counted through the sound
 * that buttons make.
 */
#include "platform/app/Application.h"
#include "platform/input/Controls.h"
#include "platform/input/Events.h"
#include "platform/render/Display.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

class Interface : public Launch {
protected:
    Interface() {
        // The count follows the click sound, so it covers whichever button was clicked, and a test
        // that has several must tell them apart by what it taps.
        Button::setClickSound([this] { ++clicks; });
    }

    // The given elements become part of one root object that carries the canvas, so a bare Panel
    // or Text here sits on the root itself and an object element becomes its child.
    void canvas(std::string_view xml) { build(fmt::format("<object><Canvas/>{}</object>", xml)); }

    static display::Screenshot picture() {
        display::beginFrame();
        ui::draw();
        return display::screenshot();
    }

    // Walks the size of the first picture, so both must come from a screen of the same size. Any
    // difference in a pixel counts, however faint.
    static int differingPixels(const display::Screenshot& one, const display::Screenshot& other) {
        int differing = 0;
        for (int y = 0; y < one.height; ++y) {
            for (int x = 0; x < one.width; ++x) differing += one.at(x, y) != other.at(x, y);
        }
        return differing;
    }

    int clicks = 0;
};

TEST_F(Interface, KeepsAnchoredThingsInTheirCornersOnEveryScreen) {
    canvas(R"(<object name="Corner" anchor="top-right" pos="-100 -50" size="80"/>
              <object name="Hidden" active="false" anchor="left" pivot="left" size="200 40">
                <object name="End" anchor="right"/></object>)");
    // The canvas scales by the smaller of width / 1280 and height / 720. For 1024 by 768 that is
    // 0.8, so the corner offset of 100 and 50 becomes 80 and 40: 1024 - 80 = 944 and 768 - 40 =
    // 728. The wide screen scales by 1.5. End hangs on an inactive parent, which must be laid out
    // all the same.
    const struct {
        glm::ivec2 screen;
        Vec3 corner, end;
    } cases[] = {
        {{1280, 720}, {1180, 670, 0}, {200, 360, 0}},
        {{1024, 768}, {944, 728, 0}, {160, 384, 0}},
        {{2520, 1080}, {2370, 1005, 0}, {300, 540, 0}},
    };
    for (const auto& [screen, corner, end] : cases) {
        display::useOffscreen(screen.x, screen.y);
        frames(1);
        EXPECT_THAT(object("Corner").position(), IsNear(corner));
        EXPECT_THAT(object("End").position(), IsNear(end));
        EXPECT_THAT(object("Corner").localPosition(), IsNear(Vec3{-100, -50, 0}));
    }
}

TEST_F(Interface, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    canvas(R"(<object name="Go" size="200"><Button/><object size="50"><Panel/></object></object>)");
    // Only the tap counts. The first drag presses on the button and lets go outside, the second
    // does the reverse. The tap lands on the small panel in the middle, which passes it up to its
    // button.
    play("tap Go\n drag 0.5 0.5 0.9 0.9 0.1\n drag 0.9 0.9 0.5 0.5 0.1");
    EXPECT_EQ(clicks, 1);

    application::setPaused(true);
    // This point is 64 pixels across and 36 up or down from the centre: outside the small panel
    // but still on the button, which goes on working in a pause.
    play("tap 0.55 0.55");
    EXPECT_EQ(clicks, 2);

    component<Button>("Go").interactable = false;
    play("tap Go");
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(controls::list().empty());
}

TEST_F(Interface, AKeyThatWasAlreadyDownDoesNotWorkANewPage) {
    input::post(input::KeyDown{Key::Enter});
    frames(1);
    // The key is already held when this page appears, so neither the holding nor the release may
    // click; the fresh press below does.
    canvas(R"(<object size="200"><Button/><KeyBinding keys="Enter" takesHeldKey="false"/></object>)");
    frames(2);
    input::post(input::KeyUp{Key::Enter});
    frames(2);
    EXPECT_EQ(clicks, 0);
    play("key Enter\n wait 0.1");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, SaysWhyAnObjectCannotBeTapped) {
    // The lid lies on a canvas of its own with a higher sort order, so it covers Under although it
    // is built first.
    build(
        R"(<object><Canvas sortOrder="2"/><object name="Lid" pos="300 0" size="100"><Panel/></object></object>)");
    canvas(R"(<object name="Off" active="false" size="80"><Button/></object>
              <object name="Tiny" scale="0" size="80"><Button/></object>
              <object name="Away" pos="0 1000" size="80"><Button/></object>
              <object name="Under" pos="300 0" size="80"><Button/></object>
              <object name="Page"><object name="Off" size="80"><Button/></object></object>
              <object><Text text="Words stop nothing"/></object>)");
    EXPECT_EQ(controls::locate(object("Tiny")).obstacle, "hidden");
    EXPECT_EQ(controls::locate("Away").obstacle, "off screen");
    EXPECT_THAT(controls::locate("Under").obstacle, testing::EndsWith("Lid"));
    // Two objects have this name. The inactive one is passed over for the one in Page, which lies
    // under a text that does not block taps.
    EXPECT_TRUE(controls::locate("Off").reachable());
    // A path must match the parents too: Off exists, but not below Lid.
    EXPECT_FALSE(controls::locate("Lid/Off").reachable());
    EXPECT_EQ(controls::list().size(), 1u);
}

TEST_F(Interface, TellsWhatTheScreenCutsOffOrCrowdsTogether) {
    // Pictures at fractions of the screen with their corner there; a model in front of a camera.
    build(R"(<object name="Eye" tag="MainCamera" pos="0 0 -10"><Camera/></object>
             <object name="Crate" pos="0 0 0"><Renderer><box size="1 1 1"/></Renderer></object>
             <object name="Low" pos="0.1 0.1"><ScreenTexture pixelInset="0 0 200 100" glyph="home" control="true"/></object>
             <object name="Edge" pos="0.8 -0.05"><ScreenTexture pixelInset="0 0 200 100" glyph="home" control="true"/></object>
             <object name="Tab" pos="0.1 0.4"><ScreenTexture pixelInset="0 0 100 50" glyph="home" control="true"/>
               <object name="Tag" pos="0.08 -0.2"><ScreenTexture pixelInset="0 0 100 50" glyph="home"/></object>
             </object>
             <object name="Plain" pos="0.2 0.15"><ScreenTexture pixelInset="0 0 200 100" control="true"/></object>
             <object name="Near" pos="0.5 0.5"><ScreenTexture pixelInset="-77 -20 40 40" glyph="home" control="true"/></object>)");
    frames(1);
    // Edge reaches 36 pixels past the border. Tab itself is clear of Low, but its child Tag starts
    // at x 230 and y 144, inside Low, which extends to 328 and 172; the overlap is therefore
    // reported under the name of Tab.
    EXPECT_THAT(controls::crowding(), testing::ElementsAre("Edge is cut off", "Tab overlaps Low"))
        << "nothing to see in Plain, so it crowds nothing; a picture below a control is a part of it";
    const std::string crate[] = {"Crate"};
    EXPECT_THAT(controls::crowding(crate), testing::Contains("Near overlaps Crate"))
        << "a model keeps some room round it, where a picture has a margin of its own";
    // This takes the picture from 563 to 603 pixels across to 307 to 347, well away from the crate
    // in the middle.
    object("Near").setPosition({0.3f, 0.5f, 0});
    EXPECT_THAT(controls::crowding(crate), testing::Not(testing::Contains(testing::HasSubstr("Crate"))));
}

TEST_F(Interface, DraggingAListScrollsItInsteadOfClicking) {
    load("Gallery");
    const auto& bar = component<ScrollBar>("Bar");
    EXPECT_FALSE(controls::locate("Tile9").reachable());

    // The drag pulls the list past its end, and the wait gives it time to settle before the
    // position is measured.
    play("drag 0.85 0.65 0.05 0.65 0.2\n wait 2");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(bar.value(), 1);
    EXPECT_NEAR(controls::locate("Tile9").position.x, 1280 - 28 - 105, 0.1) << "it springs back to the end";

    input::post(input::WheelTurn{1});
    wait(2);
    // At the end Tile9 is at 1147 and Tile8 is 230 to its left, at 917. One wheel turn moves the
    // list back by 90, which gives 1007.
    EXPECT_NEAR(controls::locate("Tile8").position.x, 1280 - 28 - 105 - 230 + 90, 2);
    // The first tap takes the bar to its start without counting as a click, which brings Tile1
    // within reach of the second.
    play("tap 0.05 0.454\n wait 0.1\n tap Tile1");
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Interface, AGridMakesRoomForClonesAndClosesGaps) {
    canvas(
        R"(<object name="List" anchor="top-left" pivot="top-left"><Grid cell="100 50" gap="10" columns="2"/>
                <object name="First"/><object name="Second"/></object>)");
    Object& third = scene::clone(object("First"));
    third.setParent(object("List"));
    frames(1);
    // The clone comes third, so it opens a second row: half a cell from the left, and 50 + 10 + 25
    // = 85 from the top.
    EXPECT_THAT(third.position(), IsNear(Vec3{50, 720 - 85, 0}));

    object("Second").setActive(false);
    frames(1);
    // With the second object inactive the clone moves up into its cell, at 100 + 10 + 50 = 160
    // across.
    EXPECT_THAT(third.position(), IsNear(Vec3{160, 720 - 25, 0}));
}

TEST_F(Interface, AFadeGivesATranslucentPanelItsOwnAlphaBack) {
    canvas(
        R"(<Panel color="#000000"/><object name="Veil"><Panel color="#ffffff 0.5" opacity="0"/></object>)");
    EXPECT_NEAR(picture().at(640, 360).r, 0, 0.01);
    // The fade raises the opacity and leaves the colour's own alpha of 0.5, so white over black
    // ends at 0.5. A fade that wrote the alpha itself would end at 1.
    tween::fadeTo(object("Veil"), 1, {.time = 0.1f});
    wait(0.2f);
    EXPECT_NEAR(picture().at(640, 360).r, 0.5, 0.01);
}

TEST_F(Interface, DrawsFillsAndClips) {
    canvas(R"(<Panel color="#000000"/>
        <object pos="-400 0" size="200"><Panel fill="clockwise" fillAmount="0.7"/></object>
        <object size="200"><Picture texture="ui/Hot" fit="stretch" fill="leftwards" fillAmount="0.25"/></object>
        <object pos="400 0" size="100"><ScrollView content="Long"/><object name="Long" size="900 100"><Panel/></object></object>)");
    const display::Screenshot shot = picture();
    // The clockwise fill starts at the top and covers 0.7 of a turn, 252 degrees: the points at
    // 45, 135 and 225 are lit, those at about 267 and 315 are not. The leftward fill covers the
    // right quarter of 540 to 740, from 690 on. The scroll view ends at 1090 and cuts off its long
    // content there.
    const std::tuple<int, int, bool> points[] = {
        {290, 410, true}, {290, 310, true},  {190, 310, true},  {150, 355, false},  {190, 410, false},
        {700, 360, true}, {680, 360, false}, {1085, 360, true}, {1095, 360, false},
    };
    for (const auto& [x, y, lit] : points) EXPECT_EQ(shot.at(x, y).r > 0.5f, lit) << x << " " << y;
}

TEST_F(Interface, TextStaysRightWhenItsAtlasOverflows) {
    canvas(R"(<Panel color="#000000"/>
        <repeat var="i" from="0" to="7"><object pos="0 2000">
          <Text text="ABCDEFGHJKLMNOPQRSTUVWXYZ" size="{150 + 40 * i}" outline="{i}" shrink="false"/></object></repeat>
        <object><Text text="I" size="300"/></object>)");
    const display::Screenshot shot = picture();
    EXPECT_GT(shot.at(640, 360).r, 0.99f);
    EXPECT_LT(shot.at(700, 360).r, 0.01f);
}

// The processor draws here, so the interface is kept from frame to frame and only what changed is drawn
// again.
TEST_F(Interface, WhatMovesLeavesNothingBehindAndWhatStaysIsStillThere) {
    canvas(R"(<Panel color="#000000"/>
        <object pos="-400 0"><Text text="I" size="300"/></object>
        <object name="Box" pos="200 0" size="100"><Panel color="#ffffff"/></object>)");
    const auto lit = [](const display::Screenshot& shot, int x, int y) { return shot.at(x, y).r > 0.99f; };
    // The first picture draws everything; in the next two nothing has changed, so the letter and
    // the box must come from what was kept.
    for (int frame = 0; frame < 3; ++frame) {
        const display::Screenshot shot = picture();
        EXPECT_TRUE(lit(shot, 240, 360) && lit(shot, 840, 360)) << frame;
    }

    // The box goes from (840, 360) to (640, 560): its old place has to be cleared, while the
    // letter, which did not move, stays.
    object("Box").setLocalPosition({0, 200, 0});
    const display::Screenshot moved = picture();
    EXPECT_FALSE(lit(moved, 840, 360));
    EXPECT_TRUE(lit(moved, 640, 560) && lit(moved, 240, 360));

    // Only the colour changes here, not the bounds, so a comparison of places alone would keep the
    // white box.
    component<Panel>("Box").color = colors::black;
    EXPECT_LT(picture().at(640, 560).r, 0.01f);
}

// A tile gives the same pixels in the frame that it changes as in those that keep it, or a still screen
// changes after its first frame and no two pictures of it agree.
TEST_F(Interface, AStillInterfaceGivesTheSamePictureEveryFrame) {
    canvas(R"(<Panel color="#1c2433"/>
        <object pos="0 150"><Text text="Still as stone" size="90" outline="3"/></object>
        <object size="420 140" rot="9"><Panel color="#ff6a13 0.8"/></object>)");
    // The slanted edges and the alpha of 0.8 would betray a panel laid over itself: a second coat
    // would raise its cover to 0.96.
    const display::Screenshot first = picture();
    EXPECT_EQ(differingPixels(first, picture()), 0);
}

// A marker that moves along a see-through bar is drawn again with the tiles round it, and the rest of the
// bar is kept: the two must meet without a seam, as if all of it were drawn afresh.
TEST_F(Interface, WhatIsDrawnAgainMeetsWhatIsKeptWithoutASeam) {
    canvas(R"(<Panel color="#e08a5c" gradient="#6a4a8c"/>
        <object pos="0 200"><Text text="Race" size="60"/></object>
        <object size="680 64"><Panel color="#262c3a 0.9" gradient="#0e1118 0.9" slant="0.2" radius="7"
               shadow="8" shadowOffset="0 -3" shadowColor="#0e1118 0.35"/>
          <object name="Marker" pos="-280 0" size="46"><Panel color="#ff8a3d" radius="46"/></object>
        </object>)");
    // This picture is not compared; it fills what is kept with the marker at its old place, x 360,
    // so that the next one has something to reuse.
    picture();
    object("Marker").setLocalPosition({100, 0, 0});
    const display::Screenshot moved = picture();
    // At another size nothing is kept.
    display::useOffscreen(1281, 720);
    // Drawing once at the other width discards what was kept, so the picture compared below is
    // drawn wholly afresh.
    picture();
    display::useOffscreen(1280, 720);
    EXPECT_EQ(differingPixels(moved, picture()), 0);
}

TEST_F(Interface, ReportsAnUnknownIconOrFontWithItsLine) {
    canvas(R"(<Icon glyph="no_such_thing"/>)");
    expectFault("no icon \"no_such_thing\"");
    canvas(R"(<Text font="scrawl"/>)");
    expectFault("scrawl");
}

}  // namespace
}  // namespace ridgerun

/*
 * Drives immediate-mode controls and screen-space elements through running frames and scripted
 * play, then checks what the controls return and where they are found. A test hands a drawing
 * function to show(), which hangs it on a new Screen and runs one frame before anything is located
 * or tapped. Later frames call the function again, so the variables it captures must outlive them.
 * Controls are laid out from the top of a 1280 by 720 screen, while found positions count from the
 * bottom.
 */
#include "platform/gui/Gui.h"

#include "platform/gui/ScreenText.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Controls.h"
#include "platform/scene/Behaviour.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

struct Screen final : Behaviour {
    void onGui() override { pass(); }
    std::function<void()> pass;
};

class Gui : public Launch {
protected:
    void show(std::function<void()> pass) {
        scene::create("Screen").add<Screen>().pass = std::move(pass);
        frames(1);
    }
};

TEST_F(Gui, OnlyTheTopmostButtonClicksAndOnlyOnce) {
    std::string clicked;
    show([&] {
        if (gui::button({0, 0, 200, 100}, "Under")) clicked += "under ";
        if (gui::button({0, 0, 60, 100}, "Over")) clicked += "over ";
    });
    // Under's centre at x = 100 lies beyond Over, which ends at x = 60, so the second tap reaches
    // Under. The drag begins on Under at 128, 36 from the top but lets go in mid-screen, so it
    // must not count as a click.
    play("tap Over\n wait 0.1\n tap Under\n drag 0.1 0.95 0.5 0.5 0.1");
    EXPECT_EQ(clicked, "over under ");

    build(R"(<object name="Advert"><Canvas sortOrder="100"/><Panel/></object>)");
    play("tap 0.1 0.95");
    EXPECT_EQ(clicked, "over under ");
    EXPECT_EQ(controls::locate("Under").obstacle, "covered by Advert");
}

TEST_F(Gui, AMatrixMovesTheControlsOfItsOwnBehaviourOnly) {
    int clicks = 0;
    show([&] {
        // The button's centre (150, 0) turns to (0, 150) and shifts to (640, 510) from the top,
        // which is 210 from the bottom.
        gui::setMatrix(compose({640, 360, 0}, fromEuler({0, 0, 90}), Vec3{1}));
        clicks += gui::button({100, -10, 100, 20}, "Turned");
    });
    show([] { gui::button({0, 0, 100, 100}, "Plain"); });
    EXPECT_THAT(controls::locate("Turned").position, IsNear(Vec2{640, 210}, 0.01f));
    EXPECT_THAT(controls::locate("Plain").position, IsNear(Vec2{50, 670}, 0.01f));
    play("tap Turned");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Gui, FieldsSlidersAndTogglesReturnWhatThePlayerMadeOfThem) {
    std::string code;
    float level = 0;
    bool on = false;
    show([&] {
        code = gui::textField({0, 0, 200, 40}, code, 4);
        level = gui::slider({0, 100, 200, 20}, level, 0, 5);
        on = gui::toggle({0, 200, 200, 20}, on, "Mirror");
    });
    // Text typed before the field is tapped, or after Mirror is, must be lost. The limit of 4 cuts
    // ABCDE to ABCD, and Backspace leaves ABC.
    play("type no\n tap TextField\n type ABCDE\n key Backspace\n tap Mirror\n type no\n tap Slider");
    EXPECT_EQ(code, "ABC");
    EXPECT_TRUE(on);
    EXPECT_NEAR(level, 2.5, 0.01);
    play("drag Slider 0.9 0.5 0.1");
    EXPECT_EQ(level, 5);
}

TEST_F(Gui, ScreenElementsStandAtFractionsOfTheScreen) {
    build(R"(<object name="Page" pos="0.25 0">
        <object name="Knob" pos="0.25 0.5" scale="0.1"><ScreenTexture pixelInset="-10 0 100 50" control="true"/></object>
        <object name="Words" pos="0 0.5"><ScreenText text="Cash" align="top-left"/></object></object>)");
    auto& knob = component<ScreenTexture>("Knob");
    EXPECT_EQ(knob.screenRect(), (Rect{630, 360, 100, 50}));
    knob.scaled = true;
    // The scale of 0.1 adds 128 by 72 pixels centred on (640, 360): 640 - 64 - 10 = 566 and 360 -
    // 36 = 324.
    EXPECT_EQ(knob.screenRect(), (Rect{566, 324, 228, 122}));
    EXPECT_TRUE(component<ScreenText>("Words").hitTest({330, 350}));
    EXPECT_FALSE(component<ScreenText>("Words").hitTest({330, 370}));

    EXPECT_EQ(controls::list().size(), 1u);
    object("Page").setPosition({0, -2, 0});
    EXPECT_EQ(controls::locate("Knob").obstacle, "off screen");
}

}  // namespace
}  // namespace ridgerun

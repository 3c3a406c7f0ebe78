/*
 * Checks how objects, screen textures and captured regions adapt to the size and shape of the
 * screen. The fitting tests set an offscreen size first and build afterwards, so that the rules
 * meet the new ratio. Positions, scales and angles are compared with the screen's ratio over the
 * design ratio, screen textures with the screen's width over 1280. The last two tests use the
 * ScreenFit scene for blinking and for captures.
 */
#include "core/fit/Guitexscale.h"
#include "core/fit/UIResolutionSet.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/ui/Picture.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

class ScreenFit : public Launch {
protected:
    /// Fits an object at (4, 2, 6), turned by 40 degrees and scaled by 2, by one rule.
    Object& fitBy(std::string_view rule, std::string_view camera = R"(<Camera orthographic="true"/>)") {
        return build(fmt::format(R"(<object name="Thing" pos="4 2 6" rot="40" scale="2">
            <UIResolutionSet><UIObjects MainObject="." {}/></UIResolutionSet>
            <object tag="MainCamera">{}</object></object>)",
                                 rule, camera));
    }

    /// A page that fits itself, with a backdrop, a knob and a hidden knob that it leaves alone.
    void buildPage() {
        build(R"(<object><FixItFit/>
            <object name="Sky" tag="bg"><ScreenTexture/></object>
            <object name="Knob"><ScreenTexture pixelInset="5 5 200 100"/></object>
            <object name="Hidden" active="false"><ScreenTexture pixelInset="5 5 200 100"/></object></object>)");
        frames(1);
    }

    // A 1024 by 768 screen has the ratio 1.333, against 1.778 by design, which makes a factor of
    // about 0.75.
    static constexpr float narrow = 1.333f / 1.778f;
};

TEST_F(ScreenFit, AppliesNoRuleAtTheDesignRatio) {
    display::useOffscreen(1366, 768);  // 1.779: one thousandth off counts.
    // The factor is the ratio over the design ratio, less Multiply: 1.779 / 1.778 - 0.5 is about
    // 0.5, which takes x from 4 to about 2.
    EXPECT_LT(fitBy(R"(Multiply="0.5")").position().x, 3);
    display::useOffscreen(1920, 1080);
    EXPECT_THAT(fitBy(R"(Multiply="0.5")").position(), IsNear(Vec3{4, 2, 6}));
    EXPECT_TRUE(*UIResolutionSet::isDefaultResolution);
}

TEST_F(ScreenFit, ScalesTheNamedComponentsByTheRatioLessTheRulesShare) {
    display::useOffscreen(1024, 768);
    EXPECT_THAT(fitBy("").position(), IsNear(Vec3{4 * narrow, 2, 6}));
    // Here the share equals the ratio factor, so nothing is left and y and z go to 0, while x is
    // not named and stays at 4.
    EXPECT_THAT(fitBy(fmt::format(R"(direction="YZ" Multiply="{}")", narrow)).position(),
                IsNear(Vec3{4, 0, 0}));
    EXPECT_THAT(fitBy(R"(transformPropery="SCALE" direction="XYZ")").localScale(), IsNear(Vec3{2 * narrow}));
    EXPECT_NEAR(fitBy(R"(transformPropery="ROTATION" direction="Z")").localEuler().z, 40 * narrow, 0.01);
}

TEST_F(ScreenFit, LeavesEverythingAloneWithoutAnOrthographicCamera) {
    display::useOffscreen(1024, 768);
    EXPECT_EQ(fitBy("", "").position().x, 4);
    EXPECT_TRUE(logged("No Camera found with the tag MainCamera"));
    load("Gallery");
    EXPECT_EQ(fitBy("", "<Camera/>").position().x, 4);
    EXPECT_TRUE(logged("It works for only OrthoGraphic Cameras"));

    const Object& single = build(R"(<object pos="4 0"><adjustToScreen/></object>)");
    frames(1);
    EXPECT_EQ(single.position().x, 4);
}

TEST_F(ScreenFit, SingleObjectsFollowTheLastFactorAcrossScenes) {
    display::useOffscreen(1024, 768);
    load("ScreenFit");
    load("Gallery");
    const Object& wide =
        build(R"(<object pos="4 2"><adjustToScreen ShouldScale="true" scalexy="true"/></object>)");
    const Object& both = build(R"(<object><adjustToScreen scalexy="true"/></object>)");
    frames(1);
    EXPECT_THAT(wide.position(), IsNear(Vec3{4 * narrow, 2, 0}));
    EXPECT_THAT(wide.localScale(), IsNear(Vec3{narrow, 1, 1}));
    EXPECT_THAT(both.localScale(), IsNear(Vec3{narrow, narrow, 1}));
}

TEST_F(ScreenFit, SizesScreenTexturesByTheScreensWidth) {
    display::useOffscreen(1921, 1001);
    buildPage();
    // Half of 1921 by 1001 is cut to whole pixels, so the corner is at -960, -500.
    EXPECT_EQ(component<ScreenTexture>("Sky").pixelInset, (Rect{-960, -500, 1921, 1001}));
    EXPECT_THAT(component<ScreenTexture>("Knob").pixelInset.corner(), IsNear(Vec2{-150, -75}, 0.1f));

    auto& hidden = component<ScreenTexture>("Hidden");
    Guitexscale::fit(hidden);
    EXPECT_THAT(hidden.pixelInset.corner() + hidden.pixelInset.size(), IsNear(Vec2{300, 150}, 0.2f));
    const TextureFit factors = Guitexscale::factors;
    EXPECT_THAT((Vec4{factors.xval, factors.xdashval, factors.ydashval, factors.zval}),
                IsNear(Vec4{2, 112.5, 6.4, 12.8}, 1e-4f));
}

TEST_F(ScreenFit, FitsFromTheLaidOutSizeAgainWhenTheScreenChangesSize) {
    display::useOffscreen(1280, 720);
    buildPage();
    auto& hidden = component<ScreenTexture>("Hidden");
    Guitexscale::fit(hidden);

    // The width doubles and the height grows by half, yet both sides of the knobs double: only the
    // width counts for them.
    display::useOffscreen(2560, 1080);
    frames(1);
    EXPECT_EQ(component<ScreenTexture>("Sky").pixelInset, (Rect{-1280, -540, 2560, 1080}));
    const Rect knob = component<ScreenTexture>("Knob").pixelInset;
    EXPECT_THAT(knob.corner(), IsNear(Vec2{-200, -100}, 0.1f));
    EXPECT_THAT(knob.size(), IsNear(Vec2{400, 200}, 0.1f));
    EXPECT_THAT(hidden.pixelInset.size(), IsNear(Vec2{400, 200}, 0.1f));
    // A second fit starts from the laid-out 200 by 100 too; from the current size it would give
    // 800 by 400.
    Guitexscale::fit(hidden);
    EXPECT_THAT(hidden.pixelInset.size(), IsNear(Vec2{400, 200}, 0.1f));
}

TEST_F(ScreenFit, ATextureBlinksTwiceASecond) {
    load("ScreenFit");
    int blinks = 0;
    bool shown = true;
    for (int frame = 0; frame < 180; ++frame) {
        frames(1);
        const bool wasShown = std::exchange(shown, component<ScreenTexture>("Blinker").color.a > 0.5f);
        // Only a turn from hidden to shown counts. Three seconds hold six of them, and where the
        // blinking stands at the start may cost one.
        blinks += shown && !wasShown;
    }
    EXPECT_THAT(blinks, testing::AnyOf(5, 6));
}

TEST_F(ScreenFit, ShowsACapturedRegionOnceThroughGlassThatTakesNoTouches) {
    load("ScreenFit");
    auto& photo = component<Picture>("Photo");
    play("set capture.region \"0.5 0.5 0.25 1\"\n tap Take\n wait 0.1\n tap Show");
    ASSERT_TRUE(photo.texture);
    // On 1280 by 720, a quarter of the width is 320, and the full height asked for from halfway up
    // is cut to the 360 that remain.
    EXPECT_EQ(photo.texture->size(), (Vec2{320, 360}));

    // Cleared by hand, so that a second showing of the same capture would be noticed.
    photo.texture = nullptr;
    play("tap Show");
    EXPECT_FALSE(photo.texture);
}

}  // namespace
}  // namespace ridgerun

/*
 * Builds small scenes from markup, draws them offscreen and compares single pixels with colours
 * worked out by hand. The camera that the fixture builds turns a world point into the pixel to
 * read, so most tests need just a place and a colour. Drawing a frame also leaves its counts in
 * render::statistics(), which the merging and scenery tests read straight afterwards. The last
 * test plays whole scripts with and without drawing to show that drawing leaves the game's state
 * alone.
 */
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Render.h"
#include "platform/render/Renderer.h"
#include "platform/render/lighting/Environment.h"
#include "platform/render/pipeline/Uploads.h"
#include "platform/render/terrain/Landscape.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

constexpr Vec3 red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, black{0};

/// Looks at real pixels, through a camera 10 in front of the origin that clears to black.
class Drawing : public Launch {
protected:
    // Some tests rely on this size: the centre of the screen is at (160, 90) and the aspect is 16
    // to 9.
    Drawing() : Launch({.width = 320, .height = 180}) {
        build("<object name='Eye' tag='MainCamera' pos='0 0 -10'><Camera background='#000000'/></object>");
    }

    /// An unlit square of side 2.
    Object& square(std::string_view color, std::string_view object = "", std::string_view material = "") {
        // `object` lands among the attributes of the object and `material` among those of its
        // material. Being unlit, the square shows its colour times the material's, whatever lights
        // there are.
        return build(
            fmt::format("<object {}><Renderer><material name='flat' shader='unlit' {}/>"
                        "<quad size='2 2' color='{}' material='flat'/></Renderer></object>",
                        object, material, color));
    }

    // Draws a whole frame before it reads one pixel, so the point must lie on the screen. `blend`
    // runs from the remembered poses at 0 to the present ones at 1.
    Vec3 seenAt(Vec3 point, float blend = 1) {
        display::beginFrame();
        render::drawCameras(blend);
        const glm::ivec2 pixel = Camera::main()->worldToScreen(point);
        return display::screenshot().at(pixel.x, pixel.y).rgb();
    }

    // The tolerance takes up rounding: an alpha of 80 in hex is 128/255, or 0.502, where tests
    // expect 0.5.
    static auto Shows(Vec3 color) { return IsNear(color, 0.03f); }
};

TEST_F(Drawing, ThingsAppearWhereTheCameraSaysInBothProjections) {
    square("#ff0000", "pos='4 2 0'");
    square("#00ff00", "pos='-4 0 0' rot='0 180 0'");
    Camera& camera = *Camera::main();
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // The square spans x from 3 to 5 and y from 1 to 3, so this point is just inside its
        // corner and the next is 0.3 past its edge.
        EXPECT_THAT(seenAt({4.7f, 2.7f, 0}), Shows(red));
        EXPECT_THAT(seenAt({5.3f, 2, 0}), Shows(black));
        EXPECT_THAT(seenAt({-4, 0, 0}), Shows(black)) << "a back face";

        // Keeps z as well as the pixel, since screenToWorld needs the depth to find the way back
        // to a single point.
        const Vec3 onScreen = camera.worldToScreen({4, 2, 1});
        EXPECT_TRUE(onScreen.x > 160 && onScreen.y > 90) << "right of the centre and above it";
        EXPECT_THAT(camera.screenToWorld(onScreen), IsNear({4, 2, 1}));
        const Ray ray = camera.rayThrough(onScreen);
        EXPECT_THAT(ray.at(glm::distance(ray.origin, Vec3{4, 2, 1})), IsNear({4, 2, 1}));
    }
}

TEST_F(Drawing, ANarrowScreenShowsAsMuchAcrossAsTheCameraAsksForInBothProjections) {
    square("#ff0000", "pos='4 0 0'");
    Camera& camera = *Camera::main();
    camera.narrowestAspect = 16 / 9.0f;
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        // Set anew on each pass, because the pass before ended with the narrow screen.
        display::useOffscreen(320, 180);
        const float across = camera.worldToViewport({4, 0, 0}).x;
        display::useOffscreen(240, 180);
        // 240 by 180 has an aspect of 1.33, below the 1.78 asked for. The camera must then show
        // more in height instead of less in width, which leaves the point at the same fraction
        // across.
        EXPECT_NEAR(camera.worldToViewport({4, 0, 0}).x, across, 1e-4f);
        EXPECT_THAT(seenAt({4.7f, 0.7f, 0}), Shows(red));
        EXPECT_THAT(seenAt({5.3f, 0, 0}), Shows(black));
    }
}

TEST_F(Drawing, ALaterCameraLaysItsOwnLayersOverTheFirst) {
    square("#ff0000", "scale='3'");
    // Further away than the red square, so it can appear in front only if the second camera
    // forgets the depth that the first one left.
    square("#0000ff", "layer='5' pos='0 0 4'");
    Camera::main()->layers = Layers::only(0);
    EXPECT_THAT(seenAt({}), Shows(red));

    build("<object pos='0 0 -10'><Camera depth='1' clear='depth' layers='5'/></object>");
    EXPECT_THAT(seenAt({}), Shows(blue));
    // The blue square reaches to x = 1 at most, and the second camera has not cleared the colour
    // beside it, so red remains.
    EXPECT_THAT(seenAt({2, 0, 0}), Shows(red));
}

// A picture that a camera draws is as large as it asks to be, and smaller where the processor draws only if
// it says that less will do there.
TEST_F(Drawing, ACamerasPictureHasTheSideThatItAsksFor) {
    seenAt({});
    const RenderTexture plain{.name = "plain", .size = 64};
    const RenderTexture forgiving{.name = "forgiving", .size = 64, .sizeInSoftware = 16};
    EXPECT_EQ(uploads::sideOf(plain), 64);
    EXPECT_EQ(uploads::sideOf(forgiving), display::drawsInSoftware() ? 16 : 64);
}

TEST_F(Drawing, SeeThroughThingsBlendFromFarToNearUnlessTheirQueueSaysOtherwise) {
    // Built before the square behind it, so drawing in the order of building would give the wrong
    // mix.
    Renderer& near = *square("#ff000080", "pos='0 0 -1'", "blend='transparent'").get<Renderer>();
    square("#0000ff", "", "blend='transparent'");
    // Blue goes first and red at half alpha over it: half of each remains.
    EXPECT_THAT(seenAt({}), Shows({0.5f, 0, 0.5f}));
    // One below the queue of transparent things, so red is now drawn first and the opaque blue
    // covers it, although red is nearer.
    near.material().queue = 2999;
    EXPECT_THAT(seenAt({}), Shows(blue));
}

TEST_F(Drawing, AnOwnMaterialChangesOneRendererOnly) {
    Object& first = square("#00ff00", "pos='-3 0 0'");
    // Cloned before the tint, so it still shares \"flat\" with the first. The twin is cloned after
    // it and starts from a tinted renderer.
    Object& sharer = scene::clone(first, {.position = Vec3{0}});
    first.get<Renderer>()->setTint(colors::white.withAlpha(0.5f));
    Object& twin = scene::clone(first, {.position = Vec3{3, 0, 0}});
    twin.get<Renderer>()->setTint(colors::white.withAlpha(0.25f));

    EXPECT_EQ(twin.get<Renderer>()->material().name, "flat (Instance)");
    EXPECT_EQ(sharer.get<Renderer>()->sharedMaterial()->name, "flat");
    // Had the twin's tint reached the first one's material, 0.25 would show here too.
    EXPECT_THAT(seenAt({-3, 0, 0}), Shows(green * 0.5f));
    EXPECT_THAT(seenAt({}), Shows(green));
    EXPECT_THAT(seenAt({3, 0, 0}), Shows(green * 0.25f));
}

TEST_F(Drawing, AMaterialBeyondTheModelsPartsIsLaidOverItsLastPart) {
    Renderer& renderer =
        *build("<object><Renderer model='test/Square' materials='track/glow, editor/overlay'/></object>")
             .get<Renderer>();
    ASSERT_EQ(renderer.materialCount(), 2u);
    renderer.material(0).color = {1, 0, 0, 1};
    renderer.material(1).color = {0, 0, 1, 0.5f};
    // Red from the first material with blue at half alpha over it gives half of each, so both were
    // drawn on the same part.
    EXPECT_THAT(seenAt({}), Shows({0.5f, 0, 0.5f}));
}

TEST_F(Drawing, AMeshDrawsAsBuiltWithColoursPastOneAndMoreVerticesThanShortIndicesReach) {
    Renderer& renderer = *square("#ff0000", "", "color='#808080'").get<Renderer>();
    // A copy, so that the second round starts from the vertices as they were built and not from
    // those changed in the first.
    const Model built = *renderer.model();
    for (const std::size_t unused : {0, 70'000}) {
        auto model = std::make_shared<Model>(built);
        Mesh& mesh = model->parts.front().mesh;
        // Half of 2 is full red. A colour cut off at 1 on its way to the shader would show as half
        // red.
        for (Vertex& vertex : mesh.vertices) vertex.color = {2, 0, 0, 1};  // Against the material's half.
        // The unused vertices go in front, so the indices in use start at 70'000. Cut to 16 bits,
        // that would be 4'464, which is one of the unused vertices, and the square would vanish.
        mesh.vertices.insert(mesh.vertices.begin(), unused, Vertex{});
        for (std::uint32_t& index : mesh.indices) index += static_cast<std::uint32_t>(unused);
        renderer.setModel(model);
        EXPECT_THAT(seenAt({}), Shows(red)) << unused << " vertices unused";
    }
}

TEST_F(Drawing, SunLampAndFogShadeASurface) {
    // Black ambient light leaves the lamps as the sole source, so the expected colours follow from
    // them alone.
    build(
        "<object><Environment ambientSky='#000000' ambientGround='#000000' fogDistance='1'/>"
        "<Renderer><quad size='2 2'/></Renderer></object>");
    Object& sun = build("<object><Light kind='sun' color='#ff0000'/></object>");
    EXPECT_THAT(seenAt({}), Shows(red));
    // Turned by 60 degrees the light meets the surface at an angle whose cosine is 0.5.
    sun.setEuler({0, 60, 0});
    EXPECT_THAT(seenAt({}), Shows(red * 0.5f));

    build("<object pos='0 0 -2'><Light color='#00ff00' range='1000'/></object>");
    EXPECT_GT(seenAt({}).y, 0.8f);

    // At 30 units with a fog distance of 1, nothing of the surface's own colour is left, just the
    // horizon's.
    object("Eye").setPosition({0, 0, -30});
    environment().fog = true;
    EXPECT_THAT(seenAt({}), Shows(Sky{}.horizon.rgb()));
}

TEST_F(Drawing, AShadowLiesUnderItsCasterAndNotOnWhatIsAbove) {
    object("Eye").setPosition({0, 9, -10});
    object("Eye").lookAt({});
    build("<object><Renderer><plane size='30 30'/></Renderer></object>");
    // Turned to shine straight down, so the shadow covers the same x and z as the box: from -1 to
    // 1.
    build("<object rot='90 0 0'><Light kind='sun' color='#404040'/></object>");
    Object& caster =
        build("<object pos='0 3 0'><Shadow/><Renderer><box size='2 0.2 2'/></Renderer></object>");
    const Vec3 sunlit = seenAt({4, 0, 0});
    EXPECT_LT(seenAt({}).x, sunlit.x * 0.7f);
    // 0.6 beyond the edge of the box, so a shadow that is too wide or slanted fails here.
    EXPECT_THAT(seenAt({1.6f, 0, 0}), Shows(sunlit));

    // Now below the plane. A shadow cast without regard to height would still darken the point
    // above it.
    caster.setPosition({0, -3, 0});
    EXPECT_THAT(seenAt({}), Shows(sunlit));
}

TEST_F(Drawing, FramesBetweenTicksBlendMotionButNotJumps) {
    Object& mover = square("#ff0000");
    seenAt({}, 0);
    // Marks the start of a tick: drawing blends from these poses to those set afterwards.
    render::rememberPoses();
    mover.setPosition({4, 0, 0});
    // Halfway from 0 to 4 is 2, so the square covers x from 1 to 3 and leaves 4 black.
    EXPECT_THAT(seenAt({2, 0, 0}, 0.5f), Shows(red));
    EXPECT_THAT(seenAt({4, 0, 0}, 0.5f), Shows(black));

    render::rememberPoses();
    // A move of 8 within one tick counts as a jump and is shown at its end at once; blended, it
    // would appear at 0. The move of 4 above was still taken as motion.
    mover.setPosition({-4, 0, 0});
    EXPECT_THAT(seenAt({-4, 0, 0}, 0.5f), Shows(red));
}

TEST_F(Drawing, StaticGeometryIsMergedAndCulledButLeavesMoversAlone) {
    build(R"(<object><StaticGeometry chunkWidth="20"/>
        <repeat var="x" from="-200" to="200" step="2">
          <object pos="{x} 3 0"><Renderer><quad size="1 1"/></Renderer></object>
        </repeat>
        <object name="Mover"><Rotate speed="0"/><Renderer><quad size="1 1"/></Renderer></object></object>)");
    // 201 squares stand in the row. A chunk 20 wide holds about ten of them, or 20 triangles, so
    // two chunks in view and the Mover's 2 triangles make three draws and about 42 triangles.
    EXPECT_GT(seenAt({2, 3, 0}).x, 0.3f);
    EXPECT_EQ(render::statistics().draws, 3);
    EXPECT_LT(render::statistics().triangles, 50);

    // The Mover's speed is 0, yet it must stay out of the merged mesh, or it would not follow this
    // move.
    object("Mover").setPosition({0, -3, 0});
    EXPECT_GT(seenAt({0, -3, 0}).x, 0.3f);
}

TEST_F(Drawing, ALandscapeKnowsItsOwnSurface) {
    const Landscape& ramp = *build(R"(<object><Landscape from="0" to="40" step="8">
        <contour z="0" y="0"/><contour z="10" y="10"/></Landscape></object>)")
                                 .get<Landscape>();
    // spotAt takes x and z. The ground climbs 10 over 10 units of z, so the height at z = 4 is 4
    // and the slope is 45 degrees.
    EXPECT_NEAR(ramp.spotAt({13, 4})->height, 4, 1e-4);
    EXPECT_NEAR(angleBetween(ramp.spotAt({39, 9})->normal, yAxis), 45, 0.01);
    // Beyond the end at x = 40 or the last contour at z = 10 there is no ground, and the result is
    // empty.
    EXPECT_FALSE(ramp.spotAt({41, 4}));
    EXPECT_FALSE(ramp.spotAt({13, 11}));
}

TEST_F(Drawing, ParticlesFlyLiveOutTheirTimeAndCanBePlayedAgain) {
    ParticleSystem& system =
        *build(R"(<object><ParticleSystem autoPlay="false" burst="3" rate="10" duration="0.5"
        life="1" direction="1 0 0" spread="0" speed="8" shape="puff" colors="#00ff00"/></object>)")
             .get<ParticleSystem>();
    for (int round = 0; round < 2; ++round) {
        // Longer than the 0.5 of playing and the 1 of life together, so the round before has died
        // out.
        wait(2);
        EXPECT_EQ(system.particleCount(), 0);
        system.play();
        wait(0.6f);
        // The burst of 3 and 10 a second for 0.5 seconds make 8, and none has yet lived its full
        // second.
        EXPECT_EQ(system.particleCount(), 8);
        EXPECT_FALSE(system.playing());
        // At speed 8 the burst has flown 4.8 after 0.6 seconds, so its puffs cover this point but
        // do not reach 6.
        EXPECT_GT(seenAt({4.6f, 0, 0}).y, 0.8f);
        EXPECT_THAT(seenAt({6, 0, 0}), Shows(black));
    }
}

TEST_F(Drawing, EveryPlaceHasSceneryAllAlongWithinTheTriangleBudget) {
    constexpr std::size_t budget = 13'000;
    object("Eye").setEuler({12, 20, 0});
    environment().sky = Sky::load("CanyonAfternoon");
    for (const char* place : {"Canyon", "Harbour", "Forest", "Snow"}) {
        Object& scenery = scene::instantiate(fmt::format("scenery/{}", place));
        for (const float x : {-40.f, 300.f, 900.f}) {
            object("Eye").setPosition({x, 8, -14});
            frames(1);
            // The colour is dropped; the call is there to fill the statistics. The point one unit
            // ahead of the eye is sure to be on the screen.
            seenAt(object("Eye").toWorld(zAxis));
            EXPECT_GT(render::statistics().triangles, budget / 5) << place << " at " << x;
            EXPECT_LT(render::statistics().triangles, budget) << place << " at " << x;
        }
        // Put away so that the next place is counted alone.
        scenery.setActive(false);
    }
}

TEST_F(Drawing, ChangesNothingInTheGame) {
    // Plays the script in a fresh game and returns the objects' matrices with the next shared
    // random number. That number differs as soon as drawing has taken even one from the game's
    // sequence.
    const auto posesAfter = [&](const std::string& lines, bool drawn) {
        relaunch();
        display::useOffscreen(320, 180);
        int frame = 0;
        session.afterFrame = [&] {
            if (drawn && ++frame % 10 == 0) session.game().show(0.5f);
        };
        play(lines);
        // The callback refers to locals of this lambda, so it must be gone before they are.
        session.afterFrame = nullptr;

        std::vector<Mat4> poses;
        scene::top().walk([&](const Object& each) { poses.push_back(each.matrix()); }, Among::all);
        return std::pair(poses, Random::shared().next());
    };
    // Compared exactly, without a tolerance: even a slight nudge from drawing is a failure.
    for (const char* lines : {"scene Sampler\nwait 3", "scene 1GamePlay\nkey Up 4"})
        EXPECT_TRUE(posesAfter(lines, false) == posesAfter(lines, true)) << lines;
}

}  // namespace
}  // namespace ridgerun

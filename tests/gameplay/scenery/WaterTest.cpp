/*
 * Draws a small scene with a reflecting water plane and reads single pixels of the finished
 * picture to learn what the water shows. The fixture builds the scene, and its seenAt turns a
 * point in the world into the colour on screen after a fresh frame and a fresh drawing. Tests
 * change a camera, a field of the mirror or the water's active state and then look again. A last
 * test loads a whole demo scene and steers it with scripted keys and a drag.
 */
#include "gameplay/scenery/water/MirrorReflection.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Material.h"
#include "platform/render/Render.h"
#include "platform/render/lighting/Light.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

/// A perfect mirror at y = 0, with a red square above it and a green one below.
class Mirror : public Launch {
protected:
    Mirror() : Launch({.width = 320, .height = 180}) {
        // The red square at (-3, 2, 4) has its mirror image at (-3, -2, 4). The green one is
        // really at y = -2, so it may be neither seen through the water nor reflected. Black
        // backgrounds leave the squares and the water as the sources of colour.
        build(R"(<object tag="MainCamera" pos="0 3 -10"><Camera background="#000000"/></object>
            <object name="Water" layer="4"><MirrorReflection/>
              <Renderer><plane size="60 60" material="scenery/water; reflection=2"/></Renderer></object>
            <object><Renderer><material name="flat" shader="unlit"/>
              <quad size="2 2" pos="-3 2 4" color="#ff0000" material="flat"/>
              <quad size="2 2" pos="3 -2 4" color="#00ff00" material="flat"/></Renderer></object>)");
        frames(1);
    }

    /// Through the main camera, or else through the camera that is drawn last.
    Color seenAt(Vec3 point) {
        // Lets the changes a test has just made take effect before the cameras are drawn by hand.
        frames(1);
        display::beginFrame();
        render::drawCameras();
        const Camera& camera = Camera::main() ? *Camera::main() : *Camera::all().back();
        // Needs the camera that drew the picture, as any other would give a different pixel.
        // Fractions are dropped.
        const glm::ivec2 pixel = camera.worldToScreen(point);
        return display::screenshot().at(pixel.x, pixel.y);
    }
};

TEST_F(Mirror, ShowsWhatIsAboveItAndNothingFromBelow) {
    const Color image = seenAt({-3, -2, 4});
    // Compares two channels, so that a pale or grey pixel cannot pass for the red square.
    EXPECT_GT(image.r - image.g, 0.6f);
    EXPECT_LT(seenAt({3, -2, 4}).g, 0.3f);
    EXPECT_LT(seenAt({3, 2, 4}).g, 0.3f);

    MirrorReflection::instance()->enableMirrorReflection = false;
    const Color plain = seenAt({-3, -2, 4});
    EXPECT_LT(plain.r - plain.g, 0.1f);
    EXPECT_EQ(Camera::all().size(), 1) << "no pass is wasted";
}

TEST_F(Mirror, FollowsAChangeOfMainCamera) {
    // Switched off first, so that the new camera with the same tag becomes the main one. The image
    // keeps its place in the world, wherever the viewer stands.
    Camera::main()->setEnabled(false);
    build(R"(<object tag="MainCamera" pos="-8 3 -10"><Camera background="#000000"/></object>)");
    const Color image = seenAt({-3, -2, 4});
    EXPECT_GT(image.r - image.g, 0.6f);
}

TEST_F(Mirror, ShowsNoPictureThatNothingDrawsAnyMore) {
    // As in an older level's intro, whose camera takes over from the main one.
    build(R"(<object tag="Cam2" pos="0 3 -10"><Camera depth="1" background="#000000"/></object>)");
    // Leaves no main camera, as the new one has another tag; seenAt then falls back on the camera
    // drawn last.
    Camera::main()->setEnabled(false);
    const Color plain = seenAt({-3, -2, 4});
    EXPECT_LT(plain.r - plain.g, 0.1f);
    // The water must still be drawn in its own colour rather than leave the black background.
    EXPECT_GT(plain.b, 0.1f);
}

TEST_F(Mirror, ChoosesItsDetailFromReflectionAndAlpha) {
    MirrorReflection& mirror = *MirrorReflection::instance();
    // Reflection adds 100 to the detail and an alpha below 1 adds 50: true with 0.5 gives 250,
    // false with 1 gives 100. An alpha of 7 counts as opaque and reaches the material as 1, while
    // -1 arrives as 0.
    for (const auto& [reflects, alpha, detail] :
         {std::tuple{true, 0.5f, 250}, {true, 7.f, 200}, {false, 1.f, 100}, {false, -1.f, 150}}) {
        mirror.enableMirrorReflection = reflects;
        mirror.alpha = alpha;
        frames(1);
        EXPECT_EQ(mirror.oceanMaterial->number("detail"), detail);
        EXPECT_EQ(mirror.oceanMaterial->number("_Alpha"), clamp01(alpha));
    }
}

TEST_F(Mirror, LetsGoOfItsCameraAndPictureWhileDisabled) {
    // A weak pointer does not keep the picture alive, so expired() turns true only when every
    // owner has let go.
    const std::weak_ptr picture = *MirrorReflection::m_ReflectionTexture;
    object("Water").setActive(false);
    EXPECT_EQ(Camera::all().size(), 1);
    frames(1);
    EXPECT_TRUE(picture.expired());

    object("Water").setActive(true);
    EXPECT_GT(seenAt({-3, -2, 4}).r, 0.7f);
}

using WaterDemo = Launch;

TEST_F(WaterDemo, KeysFlyTheCameraAndSlidersChangeTheLight) {
    load("WaterDemo");
    const Object& camera = object("Main Camera");
    // Worked out before the keys are played, because `camera` refers to the live object. One
    // second of W covers 25 units, and half a second of Right turns it by 20 degrees.
    const Vec3 ahead = camera.position() + camera.forward() * 25.f;
    const float yaw = camera.euler().y;
    play("key W 1\nkey Right 0.5\ndrag 0.35 0.79 0.1 0.79 0.2\nwait 0.1");
    EXPECT_THAT(camera.position(), IsNear(ahead, 0.5f));
    EXPECT_NEAR(camera.euler().y, yaw + 20, 1);
    EXPECT_EQ(component<Light>("Sun").color.r, 0);
}

}  // namespace
}  // namespace ridgerun

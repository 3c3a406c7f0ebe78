/*
 * Draws the scene a second time through a mirrored camera and hands the picture to a water
 * material. Late in each frame `MirrorReflection` sets the material's detail, makes the texture
 * and camera if they are lacking, aims the camera and attaches the picture; with mirroring off it
 * detaches the picture instead. `ReflectionCameraControl` sits beside that camera and sets its
 * target and face culling. The texture is static, so mirrors share it, and it has to exist before
 * the helper reads it.
 */
#include "gameplay/scenery/water/MirrorReflection.h"

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Describe.h"
#include "platform/scene/Scene.h"

namespace ridgerun {
namespace {

const Registration<MirrorReflection> mirror{"MirrorReflection"};
const Registration<ReflectionCameraControl> control{"ReflectionCameraControl"};

constexpr int m_TextureSize = 512;
constexpr float m_ClipPlaneOffset = 0.1f;
constexpr int waterLayer = 4;

constexpr float plainDetail = 100;
constexpr float mirrorDetail = 200;
constexpr float seeThroughDetail = 50;

}  // namespace

Ref<MirrorReflection> MirrorReflection::_instance;

void MirrorReflection::describe(Schema<MirrorReflection>& schema) {
    schema.field("m_ReflectLayers", &MirrorReflection::m_ReflectLayers)
        .field("oceanMaterial", &MirrorReflection::oceanMaterial)
        .field("cam", &MirrorReflection::cam)
        .field("enableMirrorReflection", &MirrorReflection::enableMirrorReflection)
        .field("alpha", &MirrorReflection::alpha)
        .field("_instance", &_instance)
        .field("m_ReflectionTexture", &m_ReflectionTexture)
        .field("m_ReflectionCamera", &MirrorReflection::m_ReflectionCamera);
    describeConstants(schema, {{"m_TextureSize", m_TextureSize}, {"m_ClipPlaneOffset", m_ClipPlaneOffset}});
    describeReading(schema, "instance", [](MirrorReflection&) { return instance(); });
}

Ref<MirrorReflection> MirrorReflection::instance() {
    // An empty result is not kept, so a mirror that is created later is still found by the next
    // call.
    if (!_instance) _instance = scene::findComponent<MirrorReflection>();
    return _instance;
}

void MirrorReflection::onCreate() {
    const Ref<Renderer> renderer = object().get<Renderer>();
    // This is the shared material, so the reflection and the detail reach every renderer that uses
    // it.
    if (!oceanMaterial && renderer) oceanMaterial = renderer->sharedMaterial();
}

void MirrorReflection::onLateUpdate() {
    // Comes before `chooseDetail`, which compares `alpha` with 1: a value of 1.3 becomes 1 and
    // counts as opaque.
    alpha = clamp01(alpha);
    if (oceanMaterial) chooseDetail();
    // The editor changes cameras for a test ride.
    if (!cam || !cam->isLive()) cam = Camera::main();

    const bool mirrors = enableMirrorReflection && oceanMaterial && cam;
    if (mirrors) {
        // Must precede the aiming, which dereferences the camera made here.
        createMirrorObjects();
        aimReflectionCamera();
        oceanMaterial->reflection = m_ReflectionTexture;
    } else if (oceanMaterial) {
        // Left in place, the picture would show an old view, or nothing at all if it was never drawn.
        oceanMaterial->reflection.reset();
    }
    // Nothing shows the picture otherwise, and it costs a second pass over the scene.
    if (m_ReflectionCamera) m_ReflectionCamera->setEnabled(mirrors);
}

void MirrorReflection::chooseDetail() {
    // Mirroring water with an `alpha` of 0.8 gets 200 + 50 = 250; opaque water without a mirror
    // gets 100.
    oceanMaterial->numbers["detail"] =
        (enableMirrorReflection ? mirrorDetail : plainDetail) + (alpha < 1 ? seeThroughDetail : 0);
    oceanMaterial->numbers["_Alpha"] = alpha;
}

void MirrorReflection::createMirrorObjects() {
    std::shared_ptr<RenderTexture>& texture = m_ReflectionTexture;
    // Drawing it is a second pass over much of the scene. Where the processor draws, a quarter of the pixels
    // will do: the ripples hide the detail lost.
    if (!texture)
        texture = std::make_shared<RenderTexture>(RenderTexture{
            .name = "__MirrorReflection", .size = m_TextureSize, .sizeInSoftware = m_TextureSize / 2});
    // An existing camera is given the current texture again in each frame, because another
    // mirror's `onDisable` may have dropped the old one. A new camera gets it from
    // `ReflectionCameraControl`.
    if (m_ReflectionCamera) return void(m_ReflectionCamera->target = texture);

    Object& holder = scene::create("Mirror Refl Camera id " + object().name + " for " + cam->object().name);
    m_ReflectionCamera = holder.add<Camera>();
    // Added after the camera, which its `onEnable` looks up on the same object.
    holder.add<ReflectionCameraControl>();
}

void MirrorReflection::aimReflectionCamera() {
    Camera& camera = *m_ReflectionCamera;
    // One below the main camera, so that the picture is drawn before the view that shows it.
    camera.depth = cam->depth - 1;
    camera.clear = cam->clear;
    camera.background = cam->background;
    // The water's bit is cleared whatever `m_ReflectLayers` holds, or the water would appear in
    // its own reflection.
    camera.layers = {m_ReflectLayers.bits & ~Layers::only(waterLayer).bits};
    const Vec3 normal = object().up();
    // The plane is raised along the normal: a level mirror at height 2 reflects about 2.1.
    camera.mirror = {
        .source = cam, .point = object().position() + normal * m_ClipPlaneOffset, .normal = normal};
}

void MirrorReflection::onDisable() {
    // Releases the picture for all mirrors; one that is still mirroring makes a new one in its
    // next late update.
    m_ReflectionTexture->reset();
    if (oceanMaterial) oceanMaterial->reflection.reset();
    if (!m_ReflectionCamera) return;
    m_ReflectionCamera->setEnabled(false);
    // The member is emptied before the object is destroyed, so a later enabling finds no camera
    // and builds a new one.
    std::exchange(m_ReflectionCamera, {})->object().destroy();
}

void ReflectionCameraControl::onEnable() {
    Camera& camera = *object().get<Camera>();
    camera.target = MirrorReflection::m_ReflectionTexture;
    // Mirroring reverses the winding of triangles; without this the camera would show back faces
    // and drop the front ones.
    camera.invertCulling = true;
}

void ReflectionCameraControl::onDisable() {
    if (const Ref<Camera> camera = object().get<Camera>()) camera->invertCulling = false;
}

}  // namespace ridgerun

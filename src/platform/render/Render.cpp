#include "platform/render/Render.h"

#include <algorithm>
#include <span>

#include "platform/base/PerLaunch.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Material.h"
#include "platform/render/lighting/Shadow.h"
#include "platform/render/pipeline/Painter.h"
#include "platform/render/pipeline/ShadowDecal.h"
#include "platform/render/pipeline/Uploads.h"
#include "platform/scene/Object.h"

namespace ridgerun::render {
namespace {

/// Shadows fall more steeply than the sun shines, so that they land on a narrow track.
constexpr float shadowSteepening = 0.9f;

/// Water covers much of the screen and is dear to shade, so it waits for all that may hide it.
constexpr int waterQueue = 2400;
/// The sky and the shadows are drawn before this queue.
constexpr int firstBlendedQueue = 2500;

PerLaunch<Statistics> counted;

int queueOf(const Material& material) {
    if (material.queue) return *material.queue;
    if (material.shader == Shader::water) return Painter::blends(material) ? firstBlendedQueue : waterQueue;
    return Painter::blends(material) ? Material::transparentQueue : Material::opaqueQueue;
}

/// An item that a camera may see, with what decides its turn.
struct Seen {
    const DrawList::Item* item;
    Bounds bounds;
    int queue;
    float order;
};

DrawList collect(const Camera& camera, const View& view) {
    DrawList list;
    list.cameraPose = view.pose;
    Drawable::live().forEach([&](Drawable& drawable) {
        list.object = &drawable.object();
        if (camera.sees(list.object->layer)) drawable.guarded([&] { drawable.submit(list); });
    });
    return list;
}

/// Solid things go from near to far, so that hidden pixels are never shaded; see-through ones the other way.
std::vector<Seen> cullAndSort(const DrawList& list, const View& view) {
    std::vector<Seen> seen;
    for (const DrawList::Item& item : list.items) {
        const Material& material = *item.material;
        if (item.mesh->empty() || material.color.a <= 0) continue;
        const Bounds bounds = uploads::boundsOf(*item.mesh).transformed(item.pose);
        if (!view.mayShow(bounds)) continue;

        const float distance = glm::distance(bounds.centre(), view.eye);
        const bool blends = Painter::blends(material);
        seen.push_back({&item, bounds, queueOf(material), blends ? -distance : distance});
    }
    std::ranges::stable_sort(seen, {}, [](const Seen& each) { return std::pair(each.queue, each.order); });
    return seen;
}

/// Whether `clearFor` leaves nothing of what was drawn before: a sky that covers all leaves no colour to
/// clear.
bool clearsAll(const Camera& camera) { return camera.clear == Clear::sky || camera.clear == Clear::color; }

void clearFor(const Camera& camera, bool skyCovers) {
    if (camera.clear == Clear::nothing) return;
    const bool colour = camera.clear != Clear::depth && !skyCovers;
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (colour ? GL_COLOR_BUFFER_BIT : 0));
}

void drawShadow(const Shadow& shadow, std::span<const Seen> solids, const Lighting& lighting,
                Painter& painter) {
    const auto casts = [&](const Seen& each) { return each.item->object->isWithin(shadow.object()); };
    std::vector<DrawList::Item> casters;
    for (const Seen& each : solids) {
        if (casts(each)) casters.push_back(*each.item);
    }
    if (casters.empty()) return;

    const Vec3 towardsLight =
        glm::normalize(lighting.towardsSun * Vec3{1, 0, 1} + yAxis * (1 + shadowSteepening));
    ShadowDecal decal(casters, towardsLight, shadow.strength, shadow.reach);
    for (const Seen& each : solids) {
        if (each.item->material->shader == Shader::lit && !casts(each)) decal.fallOn(*each.item, each.bounds);
    }
    if (decal.mesh.empty()) return;
    painter.drawDecal(decal.mesh, gl::Image(ShadowDecal::side, ShadowDecal::side, decal.picture.data()));
}

void draw(const Camera& camera) {
    const View view = View::of(camera);
    const Lighting lighting = Lighting::around(view.pose[3]);
    const DrawList list = collect(camera, view);
    const std::vector<Seen> seen = cullAndSort(list, view);
    const auto firstBlended = std::ranges::lower_bound(seen, firstBlendedQueue, {}, &Seen::queue);
    const std::span solids(seen.begin(), firstBlended);
    const bool showsSky = camera.clear == Clear::sky && lighting.sky->model;

    camera.target ? uploads::targetOf(*camera.target).bind() : display::bindScreen(clearsAll(camera));
    clearFor(camera, showsSky);
    Painter painter(view, lighting, counted);
    for (const Seen& each : solids) painter.draw(*each.item, each.bounds);
    if (showsSky) painter.drawSky(*lighting.sky);
    if (!camera.target)
        Shadow::live().forEach([&](const Shadow& shadow) { drawShadow(shadow, solids, lighting, painter); });
    for (const Seen& each : std::span(firstBlended, seen.end())) painter.draw(*each.item, each.bounds);
}

}  // namespace

void drawCameras(float blend) {
    // Programs are made in the frames that first need them, so the compiler is let go on the frame after.
    gl::releaseCompiler();
    counted = Statistics{.frames = counted->frames + 1};
    setBlend(blend);
    Drawable::live().forEach([](Drawable& drawable) { drawable.guarded([&] { drawable.prepare(); }); });
    for (const Camera* camera : Camera::all()) draw(*camera);
    display::bindScreen();
}

Statistics statistics() { return counted; }

}  // namespace ridgerun::render

/*
 * Turns a camera's settings into matrices and converts points between world, viewport and screen.
 * Enabled cameras sit in a per-launch roster, which the static lookups search. Drawing and point
 * conversion share the same widened view, so a picked point matches the picture.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/Display.h"
#include "platform/scene/Roster.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Camera> registration{"Camera"};
PerLaunch<Roster<Camera>> cameras;

/// How much taller the view is than the camera's own numbers say.
float heightening(const Camera& camera) { return std::max(1.0f, camera.narrowestAspect / camera.aspect()); }

/// Half the view's width and height at that distance.
Vec2 halfViewAt(const Camera& camera, float distance) {
    // With narrowestAspect 1.6 on a screen of aspect 0.8, heightening is 2: an orthographicSize of
    // 5 gives half height 10 and half width 8, which is 5 * 1.6.
    const float halfHeight = camera.orthographic
                                 ? camera.orthographicSize * heightening(camera)
                                 : distance * std::tan(glm::radians(camera.verticalView()) / 2);
    return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

void Camera::describe(Schema<Camera>& schema) {
    schema.field("fieldOfView", &Camera::fieldOfView)
        .field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("narrowestAspect", &Camera::narrowestAspect)
        .field("nearPlane", &Camera::nearPlane)
        .field("farPlane", &Camera::farPlane)
        .field("depth", &Camera::depth)
        .field("clear", &Camera::clear)
        .field("background", &Camera::background)
        .field("layers", &Camera::layers);
}

void Camera::onEnable() { cameras->add(*this); }
void Camera::onDisable() { cameras->remove(*this); }

Ref<Camera> Camera::main() {
    Ref<Camera> found;
    cameras->forEach([&](Camera& camera) {
        if (!found && camera.object().tag == "MainCamera") found = camera;
    });
    return found;
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> ordered;
    cameras->forEach([&](Camera& camera) { ordered.push_back(&camera); });
    // Stable, so cameras of equal depth keep their roster order.
    std::ranges::stable_sort(ordered, {}, &Camera::depth);
    return ordered;
}

float Camera::aspect() const { return display::aspect(); }

float Camera::verticalView() const {
    // Scales the tangent, since the view's height grows with that and not with the angle: 60
    // degrees heightened by 2 gives about 98, not 120.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * heightening(*this)));
}

Mat4 Camera::viewMatrix() const {
    // Scale is left out, as in viewportToWorld, so the two conversions stay inverse on a scaled
    // object.
    return glm::inverse(compose(object().position(), object().rotation(), Vec3{1}));
}

Mat4 Camera::projectionMatrix() const {
    if (!orthographic)
        return glm::perspectiveLH_NO(glm::radians(verticalView()), aspect(), nearPlane, farPlane);
    const Vec2 half = halfViewAt(*this, 0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 seen = viewMatrix() * Vec4(point, 1);
    const Vec2 half = halfViewAt(*this, seen.z);
    // In perspective the view has no size at distance 0, so such a point gets the middle. Behind
    // the camera the half size is negative and flips x and y; check z first.
    return {half.y == 0 ? Vec2{0.5f} : Vec2(seen) / half / 2.f + 0.5f, seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.f - 1.f) * halfViewAt(*this, point.z), point.z);
    return object().position() + object().rotation() * seen;
}

Vec3 Camera::worldToScreen(Vec3 point) const { return worldToViewport(point) * Vec3(display::size(), 1); }
Vec3 Camera::screenToWorld(Vec3 point) const { return viewportToWorld(point / Vec3(display::size(), 1)); }

Ray Camera::rayThrough(Vec2 screenPoint) const {
    // Two depths under one pixel give parallel rays in orthographic views and spreading ones in
    // perspective.
    const Vec3 origin = screenToWorld({screenPoint, nearPlane});
    return {origin, directionOf(screenToWorld({screenPoint, farPlane}) - origin)};
}

}  // namespace ridgerun

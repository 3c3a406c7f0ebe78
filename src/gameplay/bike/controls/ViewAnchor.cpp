/*
 * Finds the camera above the object once, then places and scales the object again whenever that
 * camera's aspect differs from the last one handled.
 */
#include "gameplay/bike/controls/ViewAnchor.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Canvas.h"

namespace ridgerun {
namespace {
const Registration<ViewAnchor> registration{"ViewAnchor"};
}

void ViewAnchor::describe(Schema<ViewAnchor>& schema) { schema.field("point", &ViewAnchor::point); }

void ViewAnchor::onCreate() {
    camera = object().getUpwards<Camera>();
    onUpdate();
}

void ViewAnchor::onUpdate() {
    // The starting value of 0 matches no real aspect, so the call from onCreate places the object
    // at once.
    if (std::exchange(placedForAspect, camera->aspect()) == camera->aspect()) return;
    const float depth = camera->worldToViewport(object().position()).z;
    object().setPosition(camera->viewportToWorld({point, depth}));
    // An aspect half that of the canvas gives a scale of 0.5; a wider one stays at 1.
    object().setLocalScale(
        Vec3{std::min(1.f, camera->aspect() * Canvas::designSize.y / Canvas::designSize.x)});
}

}  // namespace ridgerun

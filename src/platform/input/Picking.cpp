#include "platform/input/Picking.h"

#include "platform/gui/Pass.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Stack.h"

namespace ridgerun::picking {

Ref<Object> objectAt(Vec2 point) {
    const ui::Stack stack;
    const ui::Shown* hit = stack.at(point);
    if (hit && hit->onOverlay) return hit->object;
    if (gui::controlAt(point)) return {};
    return hit ? hit->object : colliderAt(point);
}

Ref<Object> colliderAt(Vec2 point) {
    const auto cameras = Camera::onScreen();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const RayHit hit = physics3d::raycast((*camera)->rayThrough(point),
                                              {.length = (*camera)->farPlane, .layers = {(*camera)->layerMask}});
        if (hit) return hit.object;
    }
    return {};
}

}  // namespace ridgerun::picking

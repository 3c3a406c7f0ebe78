/*
 * Finds what a finger at a point would land on by asking each layer from the top down and stopping
 * at the first answer.
 */
#include "platform/input/Picking.h"

#include "platform/gui/Pass.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/Stack.h"

namespace ridgerun::picking {

Ref<Object> objectAt(Vec2 point) {
    const ui::Stack stack;
    const ui::Shown* hit = stack.at(point);
    if (hit && hit->onOverlay) return hit->object;
    if (gui::controlAt(point)) return {};
    return hit ? hit->object : colliderAt(point);
}

std::vector<const Camera*> cameras() {
    std::vector<const Camera*> found;
    for (const Camera* camera : Camera::all()) {
        // Inserting at the front reverses the order of `Camera::all`.
        if (!camera->target) found.insert(found.begin(), camera);
    }
    return found;
}

Ref<Object> colliderAt(Vec2 point) {
    for (const Camera* camera : cameras()) {
        // The ray ends at the camera's far plane and keeps to its layers, so a collider on a layer
        // that this camera leaves out is not hit.
        const physics3d::RayOptions seen{.length = camera->farPlane, .layers = camera->layers};
        if (const RayHit hit = physics3d::raycast(camera->rayThrough(point), seen)) return hit.object;
    }
    return {};
}

}  // namespace ridgerun::picking

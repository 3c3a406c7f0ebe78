#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Ref.h"

namespace ridgerun {
class Camera;
class Object;
}  // namespace ridgerun

/// What lies under a point of the screen, in pixels from the bottom left. From the top: overlay canvases,
/// GUI controls, the other canvases, 3D colliders. Screen textures are hit-tested by their behaviours.
namespace ridgerun::picking {

/// The interface object or collider that a finger would land on; empty on a GUI control.
Ref<Object> objectAt(Vec2 point);

/// The live cameras that draw on the screen, topmost first.
std::vector<const Camera*> cameras();

/// The object of the nearest collider, for the topmost camera that sees one there.
Ref<Object> colliderAt(Vec2 point);

}  // namespace ridgerun::picking

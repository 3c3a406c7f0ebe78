/*
 * Turns the changing distance between two fingers into a change of the camera's field of view, or
 * of its size if it is orthographic. Pinching and the zoom buttons have different ranges, so a
 * pinch may leave a view that confineToButtonZoom() has to bring back.
 */
#include "editor/tools/PinchZoom.h"

#include <algorithm>

#include "editor/Editortarget.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<PinchZoom> registration{"PinchZoom"};

// Fields of view, in degrees.
constexpr float narrowestPinch = 45;
constexpr float widestPinch = 90;
constexpr float narrowestByButton = 50;
constexpr float widestByButton = 70;

constexpr float smallestSize = 0.1f;

}  // namespace

void PinchZoom::describe(Schema<PinchZoom>& schema) {
    schema.field("perspectiveZoomSpeed", &PinchZoom::perspectiveZoomSpeed)
        .field("orthoZoomSpeed", &PinchZoom::orthoZoomSpeed)
        .field("_camera", &PinchZoom::_camera)
        .operation("IsSizeLimitsCrossed", &PinchZoom::IsSizeLimitsCrossed);
}

void PinchZoom::onUpdate() {
    const auto touches = input::touches();
    if (touches.size() != 2 || Editortarget::ispaused) return;

    const Vec2 span = touches[0].position - touches[1].position;
    // Taking away this frame's movement gives the earlier span. Fingers that were 200 pixels apart
    // and are now 180 give 20, which at a speed of 0.5 widens the view by 10 degrees.
    const float closing = glm::length(span - (touches[0].delta - touches[1].delta)) - glm::length(span);
    Camera& camera = *_camera;
    if (camera.orthographic) {
        // The floor keeps the size above zero however far the fingers spread.
        camera.orthographicSize = std::max(camera.orthographicSize + closing * orthoZoomSpeed, smallestSize);
    } else {
        camera.fieldOfView =
            std::clamp(camera.fieldOfView + closing * perspectiveZoomSpeed, narrowestPinch, widestPinch);
    }
}

bool PinchZoom::IsSizeLimitsCrossed() { return confineToButtonZoom(*_camera); }

bool confineToButtonZoom(Camera& camera) {
    const float allowed = std::clamp(camera.fieldOfView, narrowestByButton, widestByButton);
    // exchange() returns the old view: 85 degrees becomes 70 and gives true, while 60 stays and
    // gives false.
    return std::exchange(camera.fieldOfView, allowed) != allowed;
}

}  // namespace ridgerun

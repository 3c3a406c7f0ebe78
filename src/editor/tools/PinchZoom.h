#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Camera;

/// Zooms the editor camera with two fingers or the mouse wheel; spreading them zooms in.
class PinchZoom final : public Behaviour {
public:
    static void describe(Schema<PinchZoom>& schema);

    /// Brings the view back into the range of the zoom buttons; true if it was outside.
    bool IsSizeLimitsCrossed();

private:
    void onUpdate() override;

    float perspectiveZoomSpeed = 0.5f;  ///< Degrees to a pixel.
    float orthoZoomSpeed = 0.5f;
    Ref<Camera> _camera;
};

/// The same for any camera.
bool confineToButtonZoom(Camera& camera);

}  // namespace ridgerun

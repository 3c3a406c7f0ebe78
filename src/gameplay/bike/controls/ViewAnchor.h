#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Camera;

/// Keeps its object at a point of the view of the camera above it, whatever shape the screen has, and in
/// proportion to the interface: it shrinks on a screen narrower than the canvas.
class ViewAnchor final : public Behaviour {
public:
    static void describe(Schema<ViewAnchor>& schema);

    Vec2 point{};  ///< In fractions of the screen from the bottom left.

private:
    void onCreate() override;
    void onUpdate() override;

    float placedForAspect = 0;
    Ref<Camera> camera;
};

}  // namespace ridgerun

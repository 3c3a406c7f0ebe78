#pragma once

#include <cstddef>

/// The frame's side of drawing. See docs/drawing.md.
namespace ridgerun::render {

/// Notes where everything that was last drawn stands; call it before each tick.
void rememberPoses();

/// Draws every enabled camera. `blend` runs from the state before the last tick (0) to the present one (1).
/// Leaves the screen bound, with depth test, culling and blending off.
void drawCameras(float blend = 1);

/// What the last `drawCameras` sent to the device.
struct Statistics {
    int frames = 0;  ///< Drawn since the launch.
    std::size_t draws = 0;
    std::size_t triangles = 0;
};
Statistics statistics();

}  // namespace ridgerun::render

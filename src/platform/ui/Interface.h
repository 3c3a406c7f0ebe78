#pragma once

namespace ridgerun::ui {

/// Draws all that is flat over what the cameras drew, from the bottom up: world canvases, screen canvases,
/// screen textures and texts, the GUI, overlay canvases.
void draw();

}  // namespace ridgerun::ui

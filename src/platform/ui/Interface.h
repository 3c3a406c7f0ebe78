#pragma once

#include "platform/scene/Object.h"

namespace ridgerun::ui {

/// Draws all that is flat over what the cameras drew, from the bottom up: world canvases, screen canvases,
/// screen textures and texts, the GUI, overlay canvases.
void draw();

/// The topmost interface object that takes a touch at a point of the screen; empty if the scene shows there.
Ref<Object> objectAt(Vec2 point);

}  // namespace ridgerun::ui

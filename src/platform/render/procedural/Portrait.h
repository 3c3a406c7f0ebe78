#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/render/Texture.h"

namespace ridgerun {

struct Model;

/// How a model is framed for its portrait.
struct Framing {
    float yaw = -25;   ///< Degrees. Below 0 the viewer steps to the right, and sees the side that faces +x.
    float pitch = 12;  ///< Degrees. Above 0 the viewer looks down.
    float margin = 0.05f;  ///< Left free on every side, as a fraction of the picture.
    /// With a target, the picture is centred on it and shows `span` units from top to bottom. Without one
    /// the whole model fits.
    std::optional<Vec3> target{};
    float span = 2;
};

/// A picture of the model in studio light on a clear background, for tiles and thumbnails. It needs no
/// display.
Image portrait(const Model& model, int width, int height, const Framing& framing = {});

}  // namespace ridgerun

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace ridgerun {

struct Model;

/// A sky, with the light and the haze that belong to it: change the sky and the time of day changes.
struct Sky {
    /// The sky `content/skies/<path>.xml`, shared by all who ask.
    static std::shared_ptr<Sky> load(std::string_view path);

    std::string name;

    Color zenith{0.2f, 0.45f, 0.85f, 1};
    Color middle{0.5f, 0.7f, 0.95f, 1};
    Color horizon{0.85f, 0.88f, 0.9f, 1};  ///< Also the colour of the haze.
    Color glow{0.85f, 0.88f, 0.9f, 1};     ///< What the horizon turns to on the side of `glowFrom`.
    Vec3 glowFrom{0, 0, 1};

    Vec3 lightFrom{-0.45f, 0.75f, -0.5f};  ///< Towards the light, which need not be where the disc is drawn.
    Color light{0.7f, 0.66f, 0.58f, 1};
    Color shade{1, 1, 1, 1};  ///< Multiplies the scene's ambient light.

    /// Extra light on what is close to the camera, which lifts the rider out of a dim landscape.
    Color nearLight{0, 0, 0, 1};

    float hazeDistance = 1e6;  ///< Where haze hides half of what lies behind.
    float mist = 0;            ///< How many times thicker again the haze is at `mistFloor`.
    float mistFloor = -6;
    float mistHeight = 20;

    /// The dome, stars, sun or moon and clouds, as directions from the viewer; drawn unlit, in order.
    std::shared_ptr<Model> model;
};

}  // namespace ridgerun

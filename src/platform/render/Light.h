#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ridgerun {

enum class LightKind { point, sun };

/// A `sun` shines along its object's +z and takes the place of the sky's own. Of the `point` lights, the few
/// nearest to the camera shine. Light is worked out at vertices, so a small lamp on a huge face shows
/// nothing.
class Light final : public Component {
public:
    static void describe(Schema<Light>& schema);

    LightKind kind = LightKind::point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;  ///< Where a point light has faded to nothing.
};

}  // namespace ridgerun

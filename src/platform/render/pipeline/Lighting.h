#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/render/lighting/Sky.h"

namespace ridgerun {

/// All the light of the scene as one viewer meets it.
struct Lighting {
    static constexpr std::size_t maxLamps = 4;

    struct Lamp {
        Vec3 position;
        float range;
        Vec3 color;
    };

    /// From the environment and the enabled lights.
    static Lighting around(Vec3 eye);

    const Sky* sky = nullptr;  ///< Never null: a plain one stands in where the scene has none.
    Vec3 towardsSun{0, 1, 0};
    Vec3 sun{0};
    Vec3 ambientSky{0};
    Vec3 ambientGround{0};
    float hazeDensity = 0;  ///< Halvings of the view per unit of distance.
    std::vector<Lamp> lamps;
};

}  // namespace ridgerun

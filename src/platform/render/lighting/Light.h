#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Roster.h"

namespace ridgerun {

enum class LightKind { point, sun };
constexpr std::string_view namesOf(LightKind) { return "point sun"; }

/// A `sun` shines along its object's +z and takes the place of the sky's own. Of the `point` lights, the few
/// nearest to the camera shine. Light is worked out at vertices, so a small lamp on a huge face shows
/// nothing.
class Light final : public Component {
public:
    static void describe(Schema<Light>& schema);
    static Roster<Light>& live();

    LightKind kind = LightKind::point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;  ///< Where a point light has faded to nothing.

private:
    void onEnable() override { live().add(*this); }
    void onDisable() override { live().remove(*this); }
};

}  // namespace ridgerun

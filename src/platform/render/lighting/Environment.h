#pragma once

#include <memory>

#include "platform/base/Math.h"
#include "platform/render/lighting/Sky.h"
#include "platform/scene/Component.h"

namespace ridgerun {

/// The sky, fog and ambient light of a scene. Content sets them with `<Environment sky="CanyonAfternoon"/>`,
/// which must come before any behaviour that changes them. Of several, the one enabled last holds.
class Environment final : public Component {
public:
    static void describe(Schema<Environment>& schema);
    /// For reading: unlike `environment()` it adds nothing to a scene that has none.
    static const Environment& current();

    std::shared_ptr<Sky> sky;                 ///< May be null.
    Color ambientSky{0.74f, 0.7f, 0.64f, 1};  ///< Falls on what faces up, times the sky's `shade`.
    Color ambientGround{0.5f, 0.44f, 0.42f, 1};

    bool fog = false;         ///< Thickens the sky's haze, in the haze's colour.
    float fogDistance = 110;  ///< Where fog hides half of what lies behind.

private:
    void onEnable() override;
    void onDisable() override;
};

/// The loaded scene's; a scene that has none is given one with the values above.
Environment& environment();

}  // namespace ridgerun

#pragma once

#include <memory>

#include "platform/base/Math.h"
#include "platform/render/Sky.h"
#include "platform/scene/Component.h"

namespace ridgerun {

/// The sky, fog and ambient light of the loaded scene. Every scene starts with these values.
struct Atmosphere {
    std::shared_ptr<Sky> sky;                  ///< May be null.
    Color ambientSky{0.62f, 0.62f, 0.66f, 1};  ///< Falls on what faces up.
    Color ambientGround{0.42f, 0.36f, 0.34f, 1};

    bool fog = false;        ///< Thickens the sky's haze, in the haze's colour.
    float fogDistance = 90;  ///< Where fog hides half of what lies behind.
};

Atmosphere& environment();

/// Sets the scene's atmosphere from content when it is created: `<Environment sky="CanyonAfternoon"/>`.
/// Put it before any behaviour that changes the atmosphere.
class Environment final : public Component {
public:
    static void describe(Schema<Environment>& schema);

private:
    void onCreate() override;

    Atmosphere atmosphere;
};

}  // namespace ridgerun

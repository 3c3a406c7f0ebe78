#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/tween/Curve.h"

namespace ridgerun {

class Light;

/// Runs its object's light through a curve, once each time it is enabled.
class ExplosionsLightCurves final : public Behaviour {
public:
    static void describe(Schema<ExplosionsLightCurves>& schema);

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;

    Curve LightCurve;
    float GraphTimeMultiplier = 1;  ///< The curve's length in seconds.
    float GraphIntensityMultiplier = 1;
    bool canUpdate = false;
    float startTime = 0;
    Ref<Light> lightSource;
};

}  // namespace ridgerun

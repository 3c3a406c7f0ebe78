#pragma once

#include "core/fit/TextureFit.h"
#include "platform/base/PerLaunch.h"

namespace ridgerun {

class ScreenTexture;
template <class T>
class Schema;

/// The older screens' shared texture fit.
class Guitexscale {
public:
    static void describe(Schema<Guitexscale>& schema);

    static void buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen);

    /// Scales a texture laid out for a screen 1280 wide to this one, with its corner at its position.
    static void fit(ScreenTexture& texture);

    /// `xval`, `xdashval`, `ydashval` and `zval` of the last calculation.
    static inline PerLaunch<TextureFit> factors;
};

}  // namespace ridgerun

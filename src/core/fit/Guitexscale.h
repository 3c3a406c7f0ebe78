#pragma once

#include "core/fit/SharedFit.h"

namespace ridgerun {

/// The older screens' shared texture fit.
class Guitexscale : public SharedFit<Guitexscale> {
public:
    static void describe(Schema<Guitexscale>& schema);

    static void buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen);
    static void fit(ScreenTexture& texture);
    /// The rectangle that `fit` gives on this screen.
    static Rect fitted(Rect laidOut);
};

}  // namespace ridgerun

#pragma once

#include "core/fit/TextureFit.h"
#include "platform/base/PerLaunch.h"

namespace ridgerun {

class ScreenTexture;
template <class T>
class Schema;

/// A texture's rectangle laid out for a screen 1280 wide, scaled to this one, with its corner at its
/// position.
Rect fittedAtCorner(Rect laidOut, float minscreen);
/// Fits the texture so, now and whenever the screen changes size; `factors` are left as those of this fit.
void fitAtCorner(ScreenTexture& texture, TextureFit& factors, float minscreen);

/// A fitter that is used through statics; each `Fitter` has factors of its own.
template <class Fitter>
class SharedFit {
public:
    static void describe(Schema<SharedFit>& schema) {
        schema.field("xval", &factors->xval)
            .field("xdashval", &factors->xdashval)
            .field("ydashval", &factors->ydashval)
            .field("zval", &factors->zval)
            .operation("xfun", &step<&TextureFit::xfun, float, float>)
            .operation("xdashfun", &step<&TextureFit::xdashfun, float, float, float>)
            .operation("ydashfun", &step<&TextureFit::ydashfun, float, float>)
            .operation("zfun", &step<&TextureFit::zfun>);
    }

    static inline PerLaunch<TextureFit> factors;  ///< Those of the last calculation.

private:
    template <auto formula, class... Args>
    static void step(Args... args) {
        (*factors.*formula)(args...);
    }
};

}  // namespace ridgerun

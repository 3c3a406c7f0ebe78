#pragma once

#include <string_view>

#include "core/fit/TextureFit.h"
#include "platform/base/PerLaunch.h"

namespace ridgerun {

class ScreenTexture;

/// A twin of `Guitexscale` that finds its texture by name.
class GUIItils {
public:
    /// Scales the texture of that object from a screen 1280 wide to this one, with its corner at its
    /// position.
    static ScreenTexture& FindAndFit(std::string_view buttonName);

    /// `xval`, `xdashval`, `ydashval` and `zval` of the last fit, with `xfun` and the other steps.
    static inline PerLaunch<TextureFit> factors;
};

}  // namespace ridgerun

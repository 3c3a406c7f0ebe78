#pragma once

#include "platform/base/Math.h"

namespace ridgerun {

/// The factors by which the older screens size a texture that was laid out for a page of a given width.
/// `minscreen` drops out of the result.
struct TextureFit {
    static constexpr float pageWidth = 1280;

    void xfun(float buttonwidth, float buttonheight) { xval = buttonwidth / buttonheight; }
    void xdashfun(float buttonwidth, float pageres, float minscreen) {
        xdashval = buttonwidth * minscreen / pageres;
    }
    void ydashfun(float minscreen, float xdash) { ydashval = minscreen / xdash; }
    void zfun() { zval = xval * ydashval; }

    void calculate(float buttonwidth, float buttonheight, float pageres, float minscreen) {
        xfun(buttonwidth, buttonheight);
        xdashfun(buttonwidth, pageres, minscreen);
        ydashfun(minscreen, xdashval);
        zfun();
    }

    /// The texture's size on a screen of that width.
    Vec2 sizeOn(float screenWidth) const { return {screenWidth / ydashval, screenWidth / zval}; }

    /// Both steps, for a texture of that size on the page. One without an area, whose scale alone sizes it,
    /// is left as it is.
    Vec2 fit(Vec2 size, float minscreen, float screenWidth) {
        if (size.x == 0 || size.y == 0) return size;
        calculate(size.x, size.y, pageWidth, minscreen);
        return sizeOn(screenWidth);
    }

    float xval = 0;      ///< The texture's width over its height.
    float xdashval = 0;  ///< Its width on a screen `minscreen` wide.
    float ydashval = 0;  ///< The page's width over the texture's width.
    float zval = 0;      ///< The page's width over the texture's height.
};

}  // namespace ridgerun

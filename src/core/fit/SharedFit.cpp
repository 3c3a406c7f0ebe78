/*
 * Sizes corner-anchored textures from the screen's width alone, which keeps their proportions.
 */
#include "core/fit/SharedFit.h"

#include "platform/gui/ScreenTexture.h"
#include "platform/render/Display.h"

namespace ridgerun {

// On a screen 1920 wide, a 320 by 160 texture gets ydashval 4 and zval 8, hence 480 by 240.
Rect fittedAtCorner(Rect laidOut, float minscreen) {
    const Vec2 size = TextureFit{}.fit(laidOut.size(), minscreen, display::size().x);
    return {0, 0, size.x, size.y};
}

void fitAtCorner(ScreenTexture& texture, TextureFit& factors, float minscreen) {
    texture.fitBy([minscreen](Rect laidOut) { return fittedAtCorner(laidOut, minscreen); });
    // The callback works on a temporary TextureFit, so this separate calculation is what fills the
    // caller's factors; later resizes leave them alone.
    factors.fit(texture.laidOutInset().size(), minscreen, display::size().x);
}

}  // namespace ridgerun

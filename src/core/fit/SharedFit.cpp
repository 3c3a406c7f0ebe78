#include "core/fit/SharedFit.h"

#include "platform/gui/ScreenTexture.h"
#include "platform/render/Display.h"

namespace ridgerun {

void fitAtCorner(ScreenTexture& texture, TextureFit& factors, float minscreen) {
    const Vec2 size = factors.fit(texture.pixelInset.size(), minscreen, display::size().x);
    texture.pixelInset = {0, 0, size.x, size.y};
}

}  // namespace ridgerun

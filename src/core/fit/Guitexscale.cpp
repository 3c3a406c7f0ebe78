#include "core/fit/Guitexscale.h"

#include "platform/gui/ScreenTexture.h"
#include "platform/render/Display.h"

namespace ridgerun {
namespace {

constexpr float smallestScreen = 720;

}  // namespace

void Guitexscale::buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen) {
    factors->calculate(buttonwidth, buttonheight, pageres, minscreen);
}

void Guitexscale::fit(ScreenTexture& texture) {
    const Vec2 size = factors->fit(texture.pixelInset.size(), smallestScreen, display::size().x);
    texture.pixelInset = {0, 0, size.x, size.y};
}

}  // namespace ridgerun

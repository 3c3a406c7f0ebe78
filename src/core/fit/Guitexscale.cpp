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
    buttoncalculations(texture.pixelInset.width, texture.pixelInset.height, TextureFit::pageWidth,
                       smallestScreen);
    const Vec2 size = factors->sizeOn(display::size().x);
    texture.pixelInset = {0, 0, size.x, size.y};
}

}  // namespace ridgerun

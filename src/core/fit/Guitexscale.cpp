#include "core/fit/Guitexscale.h"

#include "platform/gui/ScreenTexture.h"
#include "platform/render/Display.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Guitexscale> registration{"Guitexscale"};

constexpr float smallestScreen = 720;

/// One step of the calculation, on the shared factors.
template <auto formula, class... Args>
void step(Args... args) {
    std::invoke(formula, *Guitexscale::factors, args...);
}

}  // namespace

void Guitexscale::describe(Schema<Guitexscale>& schema) {
    schema.field("xval", &factors->xval)
        .field("xdashval", &factors->xdashval)
        .field("ydashval", &factors->ydashval)
        .field("zval", &factors->zval)
        .operation("buttoncalculations", &buttoncalculations)
        .operation("xfun", &step<&TextureFit::xfun, float, float>)
        .operation("xdashfun", &step<&TextureFit::xdashfun, float, float, float>)
        .operation("ydashfun", &step<&TextureFit::ydashfun, float, float>)
        .operation("zfun", &step<&TextureFit::zfun>);
}

void Guitexscale::buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen) {
    factors->calculate(buttonwidth, buttonheight, pageres, minscreen);
}

void Guitexscale::fit(ScreenTexture& texture) {
    const Vec2 size = factors->fit(texture.pixelInset.size(), smallestScreen, display::size().x);
    texture.pixelInset = {0, 0, size.x, size.y};
}

}  // namespace ridgerun

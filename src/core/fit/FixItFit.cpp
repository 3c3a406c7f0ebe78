#include "core/fit/FixItFit.h"

#include "platform/gui/ScreenTexture.h"
#include "platform/render/Display.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<FixItFit> registration{"FixItFit"};

constexpr float smallestScreen = 480;

}  // namespace

void FixItFit::describe(Schema<FixItFit>& schema) {
    schema.field("allscreens", &FixItFit::allscreens)
        .field("xval", &FixItFit::xval)
        .field("xdashval", &FixItFit::xdashval)
        .field("ydashval", &FixItFit::ydashval)
        .field("zval", &FixItFit::zval)
        .operation("xfun", &FixItFit::xfun)
        .operation("xdashfun", &FixItFit::xdashfun)
        .operation("ydashfun", &FixItFit::ydashfun)
        .operation("zfun", &FixItFit::zfun);
}

void FixItFit::fitBy(TextureFit& factors, ScreenTexture& texture) {
    Vec2 size = display::size();
    Vec2 half = glm::trunc(size / 2.0f);
    if (texture.object().tag != "bg") {
        size = factors.fit(texture.pixelInset.size(), smallestScreen, size.x);
        half = size / 2.0f;
    }
    texture.pixelInset = {-half.x, -half.y, size.x, size.y};
}

void FixItFit::onStart() {
    allscreens = object().allInTree<ScreenTexture>();
    for (const auto& texture : allscreens) fitBy(*this, *texture);
}

}  // namespace ridgerun

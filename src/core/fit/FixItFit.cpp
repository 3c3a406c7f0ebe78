#include "core/fit/FixItFit.h"

#include "core/fit/TextureFit.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/render/Display.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<FixItFit> registration{"FixItFit"};

constexpr float smallestScreen = 480;

}  // namespace

void FixItFit::fit(ScreenTexture& texture) {
    Vec2 size = display::size();
    Vec2 half = glm::trunc(size / 2.0f);
    if (texture.object().tag != "bg") {
        size = TextureFit{}.fit(texture.pixelInset.size(), smallestScreen, size.x);
        half = size / 2.0f;
    }
    texture.pixelInset = {-half.x, -half.y, size.x, size.y};
}

void FixItFit::onStart() {
    for (const auto& texture : object().allInTree<ScreenTexture>()) fit(*texture);
}

}  // namespace ridgerun

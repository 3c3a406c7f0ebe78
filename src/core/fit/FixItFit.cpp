/*
 * Gives each screen texture in the object's tree a size that suits the display, in a rectangle
 * centred on zero. Those tagged "bg" fill the screen, and the rest are scaled from their laid-out
 * size by `TextureFit`.
 */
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
        .operation("zfun", &FixItFit::zfun)
        .operation("buttoncalculations", &FixItFit::calculate)
        .operation("resolutionIndependent", &FixItFit::resolutionIndependent);
}

void FixItFit::onStart() {
    // `resolutionIndependent` walks this list, so it has to be filled first. A texture added later
    // isn't in it.
    allscreens = object().allInTree<ScreenTexture>();
    resolutionIndependent();
}

void FixItFit::resolutionIndependent() {
    for (const auto& texture : allscreens) {
        const bool fills = texture->object().tag == "bg";
        // The flag is captured by value because the function may outlive this turn of the loop.
        // The display size is read inside, so each call uses the current one.
        texture->fitBy([fills](Rect laidOut) {
            const Vec2 screen = display::size();
            const Vec2 size = fills ? screen : TextureFit{}.fit(laidOut.size(), smallestScreen, screen.x);
            // A background's half is cut to a whole number: a width of 1001 gives 500, not 500.5.
            const Vec2 half = fills ? glm::trunc(size / 2.0f) : size / 2.0f;
            return Rect{-half.x, -half.y, size.x, size.y};
        });
        if (!fills) fit(texture->laidOutInset().size(), smallestScreen, display::size().x);
    }
}

}  // namespace ridgerun

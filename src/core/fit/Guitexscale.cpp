/*
 * Forwards each fit to the shared corner helpers with one fixed minimum width; the factors of the
 * last calculation stay in the shared state.
 */
#include "core/fit/Guitexscale.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Guitexscale> registration{"Guitexscale"};

// Cancels out of the fitted size: ydashval is 720 / (width * 720 / 1280), which is 1280 / width.
constexpr float smallestScreen = 720;

}  // namespace

void Guitexscale::describe(Schema<Guitexscale>& schema) {
    schema.inherit<SharedFit>().operation("buttoncalculations", &buttoncalculations);
}

void Guitexscale::buttoncalculations(float buttonwidth, float buttonheight, float pageres, float minscreen) {
    factors->calculate(buttonwidth, buttonheight, pageres, minscreen);
}

void Guitexscale::fit(ScreenTexture& texture) { fitAtCorner(texture, factors, smallestScreen); }

Rect Guitexscale::fitted(Rect laidOut) { return fittedAtCorner(laidOut, smallestScreen); }

}  // namespace ridgerun

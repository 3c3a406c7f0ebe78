/*
 * Gives the older result screens and menu pages lookups by element name, and the sizes they share.
 * The scene is searched anew on each call, so no reference is kept here. The fitting functions
 * turn the present display size into widths, font sizes and a GUI matrix.
 */
#include "legacy/screens/OlderScreen.h"

#include <algorithm>

#include "core/fit/Guitexscale.h"
#include "menus/older/Menu.h"
#include "platform/render/Display.h"
#include "platform/scene/Scene.h"

namespace ridgerun::olderScreen {

Object& named(std::string_view name) {
    const Ref<Object> object = scene::find(name);
    if (!object) throw Fault{"The scene has no active object \"{}\"", name};
    return *object;
}

ScreenTexture& texture(std::string_view name) { return *named(name).get<ScreenTexture>(); }

ScreenText& text(std::string_view name) { return *named(name).get<ScreenText>(); }

// A number of 0 opens LEVEL1 and one of 20 opens LEVEL13.
void loadPickedLevel() { scene::load(fmt::format("LEVEL{}", std::clamp(*Menu::Levelnumber, 1, levelCount))); }

float fontSize(int divisor) {
    // The integer division drops the fraction: 1920 over 35 gives 54.
    const int pixels = display::width() / divisor;
    return static_cast<float>(pixels);
}

void sizeText(ScreenText& text, int divisor) {
    text.fitted = true;
    text.size = TextureFit::pageWidth / static_cast<float>(divisor);
}

// On 2400 by 1080 the result is 1920, on 1024 by 768 it is the full 1024.
float layoutWidth() { return std::min(display::size().x, display::size().y * 16 / 9); }

void fit(ScreenTexture& texture) {
    Guitexscale::fit(texture);
    texture.fitBy([](Rect laidOut) {
        const Rect inset = Guitexscale::fitted(laidOut);
        const float factor = layoutWidth() / display::size().x;
        return Rect{inset.x, inset.y, inset.width * factor, inset.height * factor};
    });
}

Mat4 squeezeToScreen(float width, float foot, float pixelsPerUnit) {
    // With a width of 1920, a foot of 1088 and a height of 1080, the factor is about 0.993, and
    // the shift below centres what is left over.
    const float factor = pixelsPerUnit * std::min(1.0f, display::size().y / (foot * pixelsPerUnit));
    Mat4 matrix{1};
    matrix[0][0] = matrix[1][1] = factor;
    matrix[3][0] = (display::size().x - factor * width) / 2;
    return matrix;
}

}  // namespace ridgerun::olderScreen

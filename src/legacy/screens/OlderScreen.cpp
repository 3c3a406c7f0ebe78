#include "legacy/screens/OlderScreen.h"

#include <algorithm>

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

void loadPickedLevel() { scene::load(fmt::format("LEVEL{}", std::clamp(*Menu::Levelnumber, 1, levelCount))); }

float fontSize(int divisor) {
    const int pixels = display::width() / divisor;
    return static_cast<float>(pixels);
}

}  // namespace ridgerun::olderScreen

/*
 * Swaps the texture of one renderer's material, chosen by the material's name and a bike number.
 * The start paints the equipped bike; a raised `isbikeclicked` leads, after a delay, to `False`,
 * which paints the viewed one and lowers the flag.
 */
#include "legacy/screens/biketexturechange.h"

#include "menus/older/Menu.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<biketexturechange> registration{"biketexturechange"};

constexpr float changeSeconds = 0.75f;

struct BikePart {
    std::string_view material;
    std::string_view texture;
};
// Names must match in full, suffix included; a material not listed keeps its texture.
constexpr BikePart bikeParts[]{
    {"seat (Instance)", "Seat"},
    {"fork (Instance)", "Fork"},
    {"seatbottom (Instance)", "Seatbottom"},
    {"engine (Instance)", "Engine"},
    {"silencenprote (Instance)", "Silencer"},
    {"frontfork (Instance)", "Frontfork"},
    {"handl_rod (Instance)", "Handle"},
};

}  // namespace

void biketexturechange::describe(Schema<biketexturechange>& schema) {
    schema.field("isbikeclicked", &isbikeclicked)
        .operation("changebiketexture", &biketexturechange::changebiketexture)
        .operation("False", &biketexturechange::False);
}

void biketexturechange::onStart() {
    isbikeclicked = false;
    paintAs(Menu::countbike);
}

void biketexturechange::onUpdate() {
    // Reached in each update until the flag falls, so `False` cancels its pending calls. The flag
    // is shared, but a part whose call is already pending still repaints after another has lowered
    // it.
    if (isbikeclicked) after(changeSeconds, &biketexturechange::False);
}

void biketexturechange::changebiketexture() { paintAs(Menu::bikenumber); }

void biketexturechange::False() {
    changebiketexture();
    isbikeclicked = false;
    cancel(&biketexturechange::False);
}

void biketexturechange::paintAs(int bike) {
    Material& material = object().get<Renderer>()->material();
    for (const BikePart& part : bikeParts) {
        // For bike 3 the seat loads BIKES/BIKE3/Seat3.
        if (material.name == part.material)
            material.texture = Texture::load(fmt::format("BIKES/BIKE{0}/{1}{0}", bike, part.texture));
    }
}

}  // namespace ridgerun

/*
 * Puts numbered textures on its own object, the helmet, and on the objects in Jersey and Paint.
 * The Change and View operations read separate counters in Menu but meet in the same wear methods,
 * so a number looks the same whether it is equipped or on view.
 */
#include "legacy/screens/Helmetchange.h"

#include "menus/older/Menu.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Helmetchange> registration{"Helmetchange"};

// Any other value of Menu::countpack makes the start dress the rider from the pack.
constexpr int noPack = 1;

void dress(const Object& part, std::string_view family, int number) {
    // The path is the family followed by the number: "Pants/pant" and 3 load "Pants/pant3".
    part.get<Renderer>()->setTexture(Texture::load(fmt::format("{}{}", family, number)));
}

}  // namespace

void Helmetchange::describe(Schema<Helmetchange>& schema) {
    schema.field("Jersey", &Helmetchange::Jersey)
        .field("Paint", &Helmetchange::Paint)
        .operation("Changehelmettexture", &Helmetchange::Changehelmettexture)
        .operation("Changejersytexture", &Helmetchange::Changejersytexture)
        .operation("Changepainttexture", &Helmetchange::Changepainttexture)
        .operation("Changepacktexture", &Helmetchange::Changepacktexture)
        .operation("Viewhelmettexture", &Helmetchange::Viewhelmettexture)
        .operation("Viewjersytexture", &Helmetchange::Viewjersytexture)
        .operation("Viewpainttexture", &Helmetchange::Viewpainttexture)
        .operation("Viewpacktexture", &Helmetchange::Viewpacktexture);
}

void Helmetchange::onStart() {
    // In the menu the start leaves the textures as they are, and the operations change them.
    if (scene::name() == "Menu") return;
    // Returns here because the three separate choices below would overwrite the pack's textures.
    if (Menu::countpack != noPack) return Changepacktexture();
    Changehelmettexture();
    Changejersytexture();
    Changepainttexture();
}

void Helmetchange::Changehelmettexture() { wearHelmet(Menu::counthelmet); }
void Helmetchange::Changejersytexture() { wearJersey(Menu::countjersey); }
void Helmetchange::Changepainttexture() { wearPants(Menu::countpaint); }
void Helmetchange::Changepacktexture() { wearPack(Menu::countpack); }

void Helmetchange::Viewhelmettexture() { wearHelmet(Menu::helmetcount); }
void Helmetchange::Viewjersytexture() { wearJersey(Menu::jerseycount); }
void Helmetchange::Viewpainttexture() { wearPants(Menu::paintcount); }
void Helmetchange::Viewpacktexture() { wearPack(Menu::packcount); }

void Helmetchange::wearHelmet(int number) { dress(object(), "Helmets/Helmet", number); }
void Helmetchange::wearJersey(int number) { dress(*Jersey, "Jersey/jersy", number); }
void Helmetchange::wearPants(int number) { dress(*Paint, "Pants/pant", number); }

// Pack 4 loads "Helmets/Helmet4", "Jersey/jersy4" and "Pants/pant4", so a pack needs a texture of
// its number in all three families.
void Helmetchange::wearPack(int number) {
    wearHelmet(number);
    wearJersey(number);
    wearPants(number);
}

}  // namespace ridgerun

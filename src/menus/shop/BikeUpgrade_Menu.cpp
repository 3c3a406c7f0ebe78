/*
 * Turns four item numbers into the bike on display and the clothes of its rider. Nothing here
 * watches the numbers, so whoever changes them must call UpdateBike afterwards, as
 * UpgradeController_KN does.
 */
#include "menus/shop/BikeUpgrade_Menu.h"

#include "gameplay/bike/DressedRider.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<BikeUpgrade_Menu> registration{"BikeUpgrade_Menu"};
}

void BikeUpgrade_Menu::describe(Schema<BikeUpgrade_Menu>& schema) {
    schema.field("current_bikeMenu", &BikeUpgrade_Menu::current_bikeMenu)
        .field("current_jacketMenu", &BikeUpgrade_Menu::current_jacketMenu)
        .field("current_pantMenu", &BikeUpgrade_Menu::current_pantMenu)
        .field("current_helmetMenu", &BikeUpgrade_Menu::current_helmetMenu)
        .field("bikes", &BikeUpgrade_Menu::bikes)
        .field("Bike", &BikeUpgrade_Menu::Bike)
        .field("helmets", &BikeUpgrade_Menu::helmets)
        .field("jackets", &BikeUpgrade_Menu::jackets)
        .field("pants", &BikeUpgrade_Menu::pants)
        .field("Instance", &Instance)
        .operation("ShowBike", &BikeUpgrade_Menu::ShowBike)
        .operation("ShowChar", &BikeUpgrade_Menu::ShowChar)
        .operation("UpdateBike", &BikeUpgrade_Menu::UpdateBike);
}

void BikeUpgrade_Menu::ShowBike() {
    // Bike 1 is entry 0. A number of 0 or one past the list makes at() throw before anything is
    // switched.
    Bike = bikes.at(current_bikeMenu - 1);
    for (const auto& bike : bikes) bike->setActive(bike == Bike);
}

void BikeUpgrade_Menu::ShowChar() {
    log::debug("current_jacketMenu {}", current_jacketMenu);
    // The textures go to the rider of the current bike only, so a newly shown bike has to be
    // dressed again even if the gear numbers stayed the same.
    RBike_Upgrade& rider = *Bike->get<RBike_Upgrade>();
    rider.SetHelmetTexture(helmets.at(current_helmetMenu - 1));
    rider.SetCharJacketTexture(jackets.at(current_jacketMenu - 1));
    rider.SetCharPantTexture(pants.at(current_pantMenu - 1));
}

void BikeUpgrade_Menu::UpdateBike() {
    // Has to come first, since ShowChar dresses the rider of whichever object Bike refers to.
    ShowBike();
    ShowChar();
}

}  // namespace ridgerun

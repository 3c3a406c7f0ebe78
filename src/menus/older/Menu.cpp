#include "menus/older/Menu.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Menu> registration{"Menu"};
}

void Menu::describe(Schema<Menu>& schema) {
    schema.field("bikenumber", &bikenumber)
        .field("helmetcount", &helmetcount)
        .field("jerseycount", &jerseycount)
        .field("packcount", &packcount)
        .field("paintcount", &paintcount)
        .field("countbike", &countbike)
        .field("counthelmet", &counthelmet)
        .field("countjersey", &countjersey)
        .field("countpack", &countpack)
        .field("countpaint", &countpaint)
        .field("Levelnumber", &Levelnumber)
        .field("skyboxnumber", &skyboxnumber)
        .field("lvldistance", &lvldistance)
        .field("Isdialymode", &Isdialymode)
        .field("islevelcomplete", &islevelcomplete);
}

}  // namespace ridgerun

/*
 * Prepares the scene once at the start, then watches for a crash on every late update. The start
 * applies the theme, places the finish, has the level's pieces loaded and looks up the start
 * marker and the bike, before the lowest ground found decides where the fall catcher goes. The
 * marker and bike found there are what a later bike reset works from.
 */
#include "editor/Crashsetup.h"

#include "editor/EditorScenes.h"
#include "editor/store/LevelParser.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "legacy/gameplay3d/tireCamSwitch.h"
#include "menus/level/Levelfail.h"
#include "menus/older/Menu.h"
#include "platform/render/lighting/Sky.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Crashsetup> registration{"Crashsetup"};
}

void Crashsetup::describe(Schema<Crashsetup>& schema) {
    schema.field("mee", &mee)
        .field("skybox", &Crashsetup::skybox)
        .field("themes", &Crashsetup::themes)
        .field("NewlevelCompletesetup", &Crashsetup::NewlevelCompletesetup)
        .field("Lowestvaluey", &Crashsetup::Lowestvaluey)
        .field("originalBike", &Crashsetup::originalBike)
        .field("dummyBike", &Crashsetup::dummyBike)
        .operation("ChangeThemeTo", &Crashsetup::ChangeThemeTo)
        .operation("Lowestvalue", &Crashsetup::Lowestvalue)
        .operation("resetBikea", &Crashsetup::resetBikea);
}

void Crashsetup::onStart() {
    mee = this;
    if (LevelParser::mee) ChangeThemeTo(Menu::skyboxnumber);
    log::debug("Level_User Menu.skyboxnumber{}", *Menu::skyboxnumber);
    editorScenes::placeLevelEnd();
    LevelParser::loadMyObjectsAfterSceneLoad();
    dummyBike = editorScenes::startMarker();
    originalBike = scene::find("modified_ozt5_3_orgnew(Clone)");

    // Follows the load, so that pieces already placed by then are measured. Only objects on layer
    // 0 below -6 count: with pieces at -4 and -12 the lowest value becomes -12. If none qualifies,
    // the field keeps its value, 0 by default.
    scene::top().walk([this](Object& object) {
        const float height = object.position().y;
        if (object.layer == 0 && height < editorScenes::lowGround)
            Lowestvaluey = std::min(Lowestvaluey, height);
    });
    Lowestvalue();
}

// Late, so that the bike has seen the crash too.
void Crashsetup::onLateUpdate() {
    // Reading the flag also clears it, so one crash opens the fail screen once and not again on
    // the next frame.
    if (std::exchange(*Motorcycle_Controller::crash, false)) {
        scene::find("Levelfail")->get<Levelfail>()->setEnabled(true);
    }
}

void Crashsetup::ChangeThemeTo(int val) { editorScenes::showTheme(val, themes, skybox); }

void Crashsetup::Lowestvalue() { editorScenes::placeFallCatcherBelow(Lowestvaluey); }

Routine Crashsetup::resetBikea() {
    co_await seconds(0.1f);
    if (originalBike) originalBike->destroy();
    // Without a save point the new bike starts at the marker found in onStart, which must have run
    // by then.
    const Vec3 position = tireCamSwitch::savedPoint ? *tireCamSwitch::bikeposNew : dummyBike->position();
    // Kept so that the next reset destroys this bike and not the one already gone.
    originalBike = scene::instantiate("modified_ozt5_3_orgnew", {.position = position});
}

}  // namespace ridgerun

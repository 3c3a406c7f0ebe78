/*
 * Runs the tile of a downloaded level: it shows the code and plays the level. `playactive` is set
 * at the start and cleared once the level has been requested, and `clickcontrol` checks it so that
 * further taps don't request the level again.
 */
#include "editor/pages/prevDonloaded.h"

#include "editor/store/LevelParser.h"
#include "menus/older/Menu.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/render/Display.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<prevDonloaded> registration{"prevDonloaded"};
}

void prevDonloaded::describe(Schema<prevDonloaded>& schema) {
    schema.field("levelName", &prevDonloaded::levelName)
        .field("myLvlGui", &prevDonloaded::myLvlGui)
        .field("playBtn", &prevDonloaded::playBtn)
        .field("downloadlvlcodetext", &prevDonloaded::downloadlvlcodetext)
        .field("playactive", &prevDonloaded::playactive)
        .operation("PlayDLoadedLevel", &prevDonloaded::PlayDLoadedLevel)
        .operation("clickcontrol", &prevDonloaded::clickcontrol);
    describeIdle(schema, {"Share"});
}

void prevDonloaded::onStart() {
    playactive = true;
    // The text is optional. `playactive` is set before this return, so a tile without the text can
    // still be played.
    if (!downloadlvlcodetext) return;
    // The size follows the screen's width and is cut to a whole number: a width of 1000 gives 22,
    // not 22.2.
    const int wholePixels = display::width() / 45;
    downloadlvlcodetext->size = static_cast<float>(wholePixels);
    downloadlvlcodetext->text = levelName;
}

void prevDonloaded::PlayDLoadedLevel() {
    log::debug("playlevel{}", levelName);
    Menu::leaveLevelLists();
    LevelParser::mee->getLevelDataAt(levelName, false);
    playactive = false;
}

void prevDonloaded::clickcontrol(float x, float y) {
    if (playactive && playBtn->get<ScreenTexture>()->hitTest({x, y})) PlayDLoadedLevel();
}

}  // namespace ridgerun

/*
 * Shows one level's record and fetches that level when the tile's play button is pressed. TimeMsg
 * fills the texts and keeps the bare code in levelNameString for clickcontrol, as the text of
 * levelName carries a label.
 */
#include "legacy/screens/userlevels/Tile.h"

#include "editor/pages/SliderControlVertical.h"
#include "editor/store/LevelParser.h"
#include "legacy/screens/OlderScreen.h"
#include "platform/input/Input.h"
#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {
const Registration<Tile> registration{"Tile"};
}

void Tile::describe(Schema<Tile>& schema) {
    schema.field("srNoTxt", &Tile::srNoTxt)
        .field("levelName", &Tile::levelName)
        .field("playerName", &Tile::playerName)
        .field("playedCount", &Tile::playedCount)
        .field("playBtn", &Tile::playBtn)
        .field("levelNameString", &Tile::levelNameString)
        .operation("clickcontrol", &Tile::clickcontrol);
    describeIdle(schema, {"allstarsHide"});
}

void Tile::onStart() {
    playerName->size = playedCount->size = srNoTxt->size = olderScreen::fontSize(50);
    levelName->size = olderScreen::fontSize(30);
}

void Tile::TimeMsg(const LVO& record) {
    levelNameString = record.levelname;
    levelName->text = "LEVEL CODE: " + record.levelname;
    playerName->text = record.uname;
    // `played` must be text: adding a whole number to the literal would move its pointer instead
    // of joining the two.
    playedCount->text = "Plays: " + record.played;
}

void Tile::onUpdate() {
    if (input::pointerPressed()) clickcontrol(input::pointer().x, input::pointer().y);
}

void Tile::clickcontrol(float, float) {
    // Each tile looks for presses itself, so this test is what limits a press to the tile whose
    // button was hit.
    if (!playBtn->hitTest(input::pointer())) return;
    log::debug("playlevel{}", levelName->text);
    LevelParser::mee->getLevelDataAt(levelNameString, false);
}

}  // namespace ridgerun

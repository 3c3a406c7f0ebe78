/*
 * Draws the field for a level code while the download page is active, and has LevelParser fetch
 * the typed level when the button is pressed. onGui filters the text as it is typed, and
 * clickcontrol reads the result from LevelNametext.
 */
#include "legacy/screens/userlevels/Downloadlvlbtn.h"

#include "editor/store/LevelParser.h"
#include "legacy/screens/OlderScreen.h"
#include "legacy/screens/menu/Menu_Pello.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {

const Registration<Downloadlvlbtn> registration{"Downloadlvlbtn"};

constexpr int longestCode = 7;

// Capitals, digits and the space are kept. Small letters are dropped, not raised, so "Ab1" becomes
// "A1".
bool isRefused(char c) { return !(c >= 'A' && c <= 'Z') && !(c >= '0' && c <= '9') && c != ' '; }

}  // namespace

void Downloadlvlbtn::describe(Schema<Downloadlvlbtn>& schema) {
    schema.field("LevelNametext", &Downloadlvlbtn::LevelNametext)
        .field("lvlnametext", &lvlnametext)
        .field("username_style", &Downloadlvlbtn::username_style)
        .field("meee", &meee)
        .operation("clickcontrol", &Downloadlvlbtn::clickcontrol);
    describeIdle(schema, {"downloadslideposs"});
}

void Downloadlvlbtn::onStart() {
    meee = this;
    LevelNametext.clear();
}

void Downloadlvlbtn::onUpdate() {
    if (input::pointerPressed()) clickcontrol(input::pointer().x, input::pointer().y);
}

void Downloadlvlbtn::clickcontrol(float x, float y) {
    // With an empty field, a press on the button asks for nothing.
    if (olderScreen::isHit("Downloadlvlbtn", {x, y}) && !LevelNametext.empty())
        LevelParser::mee->getLevelDataAt(LevelNametext, false);
    if (olderScreen::isHit("Downloadlvlback", {x, y})) {
        Menu_Pello::DownloadlvlDown();
        Menu_Pello::userlvlUp();
    }
}

void Downloadlvlbtn::onGui() {
    if (!Menu_Pello::downloadlvlactive) return;
    const Vec2 screen = display::size();
    // At the initial -2.6, a screen 1300 pixels wide puts the left edge at -500, to the left of
    // the screen.
    const Rect field{screen.x / lvlnametext, screen.y / 4.2f, screen.x / 6, screen.x / 2.3f};
    LevelNametext = gui::textField(field, LevelNametext, longestCode, username_style);
    std::erase_if(LevelNametext, isRefused);
    username_style.size = olderScreen::fontSize(50);
}

}  // namespace ridgerun

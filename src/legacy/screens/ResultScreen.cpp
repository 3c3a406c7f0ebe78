/*
 * Tallies a finished run, pays it into the wallet and moves the result elements into view. A
 * subclass's onStart calls the steps in order: fit the textures, `present`, then slide the
 * rectangles in. The scores appear twice, once as scene texts written by `showScores` and once as
 * labels that `draw` issues in each GUI pass. Both rely on `timebonus`, which `present` stores,
 * while the level and flip scores are computed anew from static values. Presses reach
 * `clickcontrol` only after `Now` has raised `nowclick`.
 */
#include "legacy/screens/ResultScreen.h"

#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "legacy/gameplay3d/triggercheck.h"
#include "legacy/screens/Cash.h"
#include "legacy/screens/OlderScreen.h"
#include "menus/older/Menu.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/sprites/Font.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

using olderScreen::isHit;

const Registration<NormalLevelcomplete> normalRegistration{"NormalLevelcomplete"};
const Registration<Gamewin> winRegistration{"Gamewin"};

constexpr float secondsBeforeTaps = 3;
constexpr float slideSeconds = 2;
// Shared by the scene texts and the GUI labels, so both kinds of score keep the same proportion to
// the screen's width.
constexpr int fontDivisor = 35;

// In screen widths.
constexpr Vec2 boxSize{1 / 3.0f, 1 / 2.75f};
constexpr float boxLeft = 1 / 11.0f;
constexpr float scoresLeft = 1 / 3.5f;
constexpr float fbLeft = 0.18f;
// At 1.5 widths a rectangle starts half a screen beyond the right edge. Mirrored to -1.5, the
// flags' rectangle also ends well outside the left one.
constexpr float waitingDistance = 1.5f;

/// The foot of the lowest rectangle, the flags', in screen widths.
constexpr float deepest = 1 / 2.5f + 1 / 6.0f;

}  // namespace

void ResultScreen::describe(Schema<ResultScreen>& schema) {
    schema.field("nowclick", &ResultScreen::nowclick)
        .field("Textfont", &ResultScreen::Textfont)
        .field("timebonus", &ResultScreen::timebonus)
        .field("cashtoassign", &ResultScreen::cashtoassign)
        .field("FbGui", &ResultScreen::FbGui)
        .field("LevelboxGui", &ResultScreen::LevelboxGui)
        .field("LevelscoreGui", &ResultScreen::LevelscoreGui)
        .field("FlipscoreGui", &ResultScreen::FlipscoreGui)
        .field("TimebonusGui", &ResultScreen::TimebonusGui)
        .field("TotalscoreGui", &ResultScreen::TotalscoreGui)
        .field("w", &ResultScreen::w)
        .operation("Now", &ResultScreen::Now)
        .operation("clickcontrol", &ResultScreen::clickcontrol);
}

// The sign is dropped, so a rest of -12 counts as 12 seconds.
int ResultScreen::secondsRidden() { return std::abs(Leveltarget::roundedRestSeconds); }
int ResultScreen::levelScore() const { return Leveltarget::Scoretoassign; }
int ResultScreen::flipScore() { return Motorcycle_Controller::score * cash::flipFactor; }
int ResultScreen::timeBonus() const { return cash::timeBonus(secondsRidden(), Leveltarget::Timetoassign); }

void ResultScreen::logScoring() const { log::debug("scr{}", display::height() / 5); }

void ResultScreen::takeStandardFont() { Textfont = Font::load("calibrib"); }

void ResultScreen::fitChildren() {
    // Each child must carry a ScreenTexture, because the result is dereferenced without a test.
    for (const Ref<Object>& child : object().children()) olderScreen::fit(*child->get<ScreenTexture>());
}

void ResultScreen::present() {
    w = display::size().x;
    object().get<AudioSource>()->play();
    frame::setTimeScale(1);
    bringInElements();

    // This must come before `total`, which adds the stored field and does not compute the bonus
    // itself. Otherwise the payment and the total would leave the bonus out.
    timebonus = timeBonus();
    cash::creditRun(total());
    // Read after the payment, so that the Cash line shows the wallet with this run in it.
    cashtoassign = cash::balance();
    showScores();
    logScoring();

    triggercheck::savepos = Vec3{0};
    Leveltarget::isreset = true;
    after(secondsBeforeTaps, &ResultScreen::Now);
    // Needs `w`, set at the top, and has to run before `slideScoresIn`, which takes each
    // rectangle's height on the screen from where it was placed.
    placeRectangles();
}

void ResultScreen::moveIn(std::string_view element, tween::Axes to, float delay, float time) {
    tween::moveTo(olderScreen::named(element), to, {.time = time, .delay = delay});
}

void ResultScreen::bringInElements() {
    tween::fadeTo(olderScreen::named("Bg"), 0.3f, {.delay = 0.3f});
    tween::fadeTo(olderScreen::named("Box"), 0.5f, {.delay = 0.3f});
    moveIn("Moregames", {.y = 0}, 1.75f);
    moveIn("Fb", {.x = 0.17f}, layout.fbDelay);
    // `named` throws on a missing element, so a scene without this button needs the flag to be
    // false. The same holds for Createnew below.
    if (layout.hasNext) moveIn("Next", {.y = 0}, 2);
    for (const auto* element : {"Coins", "Footerup", "Home", "Title"})
        moveIn(element, {.y = layout.headerY}, 1.25f);
    if (layout.hasCreatenew) moveIn("Createnew", {.y = 0.13f}, 1.25f);
    moveIn("Cash", {.y = layout.cashY}, 2.25f);
}

void ResultScreen::bringInReplay() { moveIn("Replay", {.y = 0}, 2.5f, 0.5f); }

// Reads `timebonus` and `cashtoassign`, so both must be set first. A scene that lacks one of the
// five texts ends in a fault.
void ResultScreen::showScores() {
    const std::pair<const char*, int> lines[]{
        {"Scorelevel", levelScore()}, {"Flipsscore", flipScore()}, {"Timebonus", timebonus},
        {"Totallevelscore", total()}, {"Cash", cashtoassign},
    };
    for (const auto& [name, value] : lines) {
        ScreenText& line = olderScreen::text(name);
        olderScreen::sizeText(line, fontDivisor);
        line.text = std::to_string(value);
    }
}

Rect ResultScreen::waitingAt(float top, Vec2 size) const {
    // With `w` at 1920, a top of 0.125 becomes 240 pixels and x becomes 2880.
    return {waitingDistance * w, top * w, size.x * w, size.y * w};
}

void ResultScreen::placeRectangles() {
    FbGui = waitingAt(1 / 2.5f, {layout.fbWidth, 1 / 6.0f});
    // The flags wait on the left instead and so come in from the opposite side to the scores.
    FbGui.x = -FbGui.x;
    LevelboxGui = waitingAt(0.125f, boxSize);
    LevelscoreGui = waitingAt(1 / 5.65f, boxSize);
    FlipscoreGui = waitingAt(1 / 4.3f, boxSize);
    TimebonusGui = waitingAt(1 / 3.5f, boxSize);
    TotalscoreGui = waitingAt(1 / 2.9f, boxSize);
}

void ResultScreen::slide(Rect& rect, Vec2 corner, float seconds) {
    tween::slide(*this, rect, corner * w, {.time = seconds, .ease = Ease::easeOutQuad});
}

void ResultScreen::slideScoresIn(float seconds) {
    // Only x changes. The top is divided by `w` because `slide` multiplies the whole corner by `w`
    // again, which brings back the same pixel value.
    const auto slideAcross = [&](Rect& rect, float left) { slide(rect, {left, rect.y / w}, seconds); };
    slideAcross(FbGui, fbLeft);
    slideAcross(LevelboxGui, boxLeft);
    for (Rect* line : {&LevelscoreGui, &FlipscoreGui, &TimebonusGui, &TotalscoreGui})
        slideAcross(*line, scoresLeft);
}

void ResultScreen::onUpdate() {
    // The waiting time is enforced here alone; a direct call of `clickcontrol` acts at once.
    if (nowclick && input::pointerPressed()) clickcontrol(input::pointer());
}

// The tests are independent, so overlapping buttons all act on one press. `onLeave` runs after the
// scene load has been requested, as the last step of each way out.
void ResultScreen::clickcontrol(Vec2 position) {
    const auto toMenu = [this] {
        scene::load("Menu");
        onLeave();
    };
    if (layout.hasNext && isHit("Next", position)) {
        // Set before the menu is loaded, because the menu's start reads it to open the level page
        // in place of the main page.
        Menu::islevelcomplete = true;
        toMenu();
    }
    if (isHit("Home", position)) toMenu();
    if (isHit("Replay", position)) {
        replay();
        onLeave();
    }
    if (layout.hasCreatenew && isHit("Createnew", position)) {
        Menu::Iscreatenew = true;
        toMenu();
    }
}

void ResultScreen::replay() {
    // Raised again for the new run, although `present` has raised it already; an override of
    // `replay` takes over both steps.
    Leveltarget::isreset = true;
    olderScreen::loadPickedLevel();
}

void ResultScreen::onGui() {
    GuiStyle style;
    style.font = Textfont;
    // Rounded down to whole pixels: a `w` of 1920 gives 54.
    style.size = std::floor(w / fontDivisor);
    // The rectangles stay laid out for the screen's width at the start, in flight or not, and are drawn to
    // the width of now. By the width alone, they would run off the foot of a screen a little wider than 16:9.
    gui::setMatrix(olderScreen::squeezeToScreen(w, deepest * w, display::size().x / w));
    // At 1920 by 1080 the lowest foot lies at 1088 pixels, so the matrix set above shrinks
    // everything drawn here by 1080/1088.
    draw(style);
}

void ResultScreen::draw(const GuiStyle& style) const {
    // Drawn first so that the labels lie on top of the box. The picture is borrowed from the scene
    // element named LevelscoreGui.
    gui::texture(LevelboxGui, olderScreen::texture("LevelscoreGui").texture);
    gui::label(LevelscoreGui, std::to_string(levelScore()), style);
    gui::label(FlipscoreGui, std::to_string(flipScore()), style);
    gui::label(TimebonusGui, std::to_string(timebonus), style);
    gui::label(TotalscoreGui, std::to_string(total()), style);
    gui::button(FbGui, olderScreen::texture("Fb").texture, style);
}

void NormalLevelcomplete::onStart() {
    takeStandardFont();
    fitChildren();
    // Has to precede `slideScoresIn`, as it places the rectangles that then move.
    present();
    bringInReplay();
    slideScoresIn(slideSeconds);
}

// Both flags are off, so Next and Createnew are neither moved in nor hit-tested, and Home and
// Replay remain.
Gamewin::Gamewin()
    : ResultScreen({.headerY = 0.89f,
                    .cashY = 0.95f,
                    .fbDelay = 1.75f,
                    .fbWidth = 1 / 6.0f,
                    .hasNext = false,
                    .hasCreatenew = false}) {}

// Does not call `takeStandardFont`, so the labels use whatever font the `Textfont` field already
// holds.
void Gamewin::onStart() {
    fitChildren();
    present();
    bringInReplay();
    slideScoresIn(slideSeconds);
}

void Gamewin::logScoring() const { log::debug(" {} {}", *Leveltarget::Timetoassign, secondsRidden()); }

}  // namespace ridgerun

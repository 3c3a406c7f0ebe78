/*
 * Shows a finished test ride's result through two layers: rectangles that the GUI draws and checks
 * for presses, and screen textures that clickcontrol() hit-tests. Enabling the object starts a
 * showing, which puts the elements back, notes the best time, pays the wallet and slides the
 * rectangles in. `rects` holds where the rectangles are now and `ends` where they are bound, so
 * that a change of screen size can lay them out anew. Both layers lead to the same actions;
 * publish() holds the shared conditions and steps, and its two callers add the moves of their own
 * layer.
 */
#include "legacy/screens/Levelcomplete.h"

#include "editor/LevelEditorController.h"
#include "editor/MainView.h"
#include "editor/panels/Inventory.h"
#include "editor/store/LevelParser.h"
#include "legacy/gameplay3d/BodyTriggerCs.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "legacy/gameplay3d/triggercheck.h"
#include "legacy/screens/Cash.h"
#include "legacy/screens/OlderScreen.h"
#include "menus/older/Menu.h"
#include "platform/gui/Gui.h"
#include "platform/gui/ScreenText.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/scene/Describe.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Font.h"
#include "platform/time/Frame.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Interface.h"

namespace ridgerun {
namespace {

using olderScreen::layoutWidth;

const Registration<Levelcomplete> registration{"Levelcomplete"};

constexpr int finishScore = 1000;
constexpr float offScreen = -1.5f;  ///< In fractions of the screen.
constexpr Color walletBlue{0, 0, 1, 1};

/// Where a rectangle starts and ends, in screen widths from the top left.
struct Entrance {
    Vec2 from;
    Vec2 size;
    Vec2 to;
    float plusHeights = 0;  ///< Added to the end's y, in screen heights.
    Ease ease = Ease::easeOutQuad;
};

// Comes in from the right: x runs from 1.5 widths to 1/3.5 while y stays at `top`.
constexpr Entrance scoreLine(float top) { return {{1.5f, top}, {1 / 3.0f, 1 / 2.75f}, {1 / 3.5f, top}}; }
constexpr Entrance fromAbove(float left, float width, float top = 0.045f) {
    // `top` goes into plusHeights and the end's own y is 0, so the row's place counts in screen
    // heights while its size counts in widths. On 1600 by 900, 0.045 ends at y = 40.5.
    return {{left, -1.5f}, {width, 1 / 20.0f}, {left, 0}, top};
}
constexpr float buttonWidth = 1 / 3.22f;
constexpr Entrance fromBelow(float left, float top, Ease ease = Ease::easeOutQuad,
                             float width = buttonWidth) {
    // Starts 1.5 widths down, which is y = 2400 on 1600 by 900 and so below the foot. `top` again
    // counts in screen heights.
    return {{left, 1.5f}, {width, 1 / 19.0f}, {left, 0}, top, ease};
}

// The terms box ends where the link to the terms begins, so that a press on either does what it shows.
constexpr float termsBoxLeft = 0.03f;
constexpr float termsLinkLeft = 0.13f;

struct Rectangle {
    std::string_view name;
    Entrance entrance;
};

/// In the order of `Levelcomplete::Slot`.
constexpr Rectangle rectangles[Levelcomplete::slotCount]{
    {"LevelboxGui", {{1.5f, 0.125f}, {1 / 3.0f, 0.25f}, {1 / 11.0f, 0.125f}}},
    {"LevelscoreGui", scoreLine(1 / 5.65f)},
    {"FlipscoreGui", scoreLine(1 / 4.3f)},
    {"TimebonusGui", scoreLine(1 / 3.5f)},
    {"TotalscoreGui", scoreLine(1 / 2.9f)},
    {"HomeGui", fromAbove(0, 1 / 20.0f)},
    {"FooterGui", fromAbove(0.05f, 1 / 1.36f)},
    {"CoinsGui", fromAbove(0.79f, 1 / 3.8f)},
    {"MoregamesGui", fromBelow(0.2f, 0.92f)},
    {"EditlevelGui", fromBelow(0.53f, 0.92f)},
    {"TotalcoinsGui", fromAbove(0.84f, 0.25f, 0.06f)},
    {"PublishGui", fromBelow(0.15f, 0.8f, Ease::easeOutExpo)},
    {"TermsGui", fromBelow(termsBoxLeft, 0.7f, Ease::easeOutQuad, termsLinkLeft - termsBoxLeft)},
    {"ConditionlinkGui", fromBelow(termsLinkLeft, 0.7f)},
};

/// Left clear under the lowest rectangle, in layout widths.
constexpr float footMargin = 1 / 160.0f;

/// How far down the lowest row, Edit level's, reaches once it has come in, with the margin, in pixels.
float deepest() {
    const Entrance& lowest = rectangles[Levelcomplete::EditlevelGui].entrance;
    // On 1600 by 900 this is 84.2 for the row's height, 10 for the margin and 828 for its top,
    // about 922 in all.
    return (lowest.to.y + lowest.size.y + footMargin) * layoutWidth() +
           lowest.plusHeights * display::size().y;
}

// A score of 5 counts as 50 here.
int flipScore() { return cash::flipFactor * Motorcycle_Controller::score; }

void openTerms() { LevelEditorController::instance->OpenTerms(); }

}  // namespace

void Levelcomplete::describe(Schema<Levelcomplete>& schema) {
    schema.field("i", &i)
        .field("Publishcount", &Publishcount)
        .field("Finalminutes", &Finalminutes)
        .field("Finalseconds", &Finalseconds)
        .field("timebonus", &Levelcomplete::timebonus)
        .field("TermsAccepted", &Levelcomplete::TermsAccepted)
        .field("savedtoServer", &Levelcomplete::savedtoServer)
        .operation("clickcontrol", &Levelcomplete::clickcontrol)
        .operation("Leveleditretry", &Levelcomplete::Leveleditretry)
        .operation("Leveleditreplay", &Levelcomplete::Leveleditreplay)
        .field("Textfont", &Levelcomplete::Textfont)
        .field("cashtoassign", &Levelcomplete::cashtoassign)
        .field("Minutes", &Levelcomplete::Minutes)
        .field("Seconds", &Levelcomplete::Seconds)
        .field("publishit", &Levelcomplete::savedtoServer);
    // The lambda captures `slot` by value, so each reading keeps its own index after the loop has
    // gone on.
    for (std::size_t slot = 0; slot < slotCount; ++slot)
        describeReading(schema, rectangles[slot].name,
                        [slot](Levelcomplete& self) { return self.rects[slot]; });
    describeIdle(schema, {"adddelay"});
}

// The name has to exist below this object, because the result is dereferenced at once.
Object& Levelcomplete::element(std::string_view name) const { return *object().find(name); }

ScreenTexture& Levelcomplete::texture(std::string_view name) const {
    return *element(name).get<ScreenTexture>();
}

// Showing.

void Levelcomplete::onCreate() {
    Textfont = Font::load("calibrib");
    for (const auto& part : object().allInTree<ScreenTexture>()) {
        olderScreen::fit(*part);
        // Recorded after the fit and before a publish moves anything, so that resetElements() can
        // bring the parts back for the next showing.
        restingPlaces.push_back({part->object(), part->object().localPosition()});
    }
    // The GUI draws with the textures of these same elements, so a change here shows in both
    // layers.
    texture("Fb").texture = Texture::load("Publish/Publish");
    texture("LevelscoreGui").texture = Texture::load("Publish/NewlevelscoreGui");
    texture("Next").texture = Texture::load("Publish/Editlevel");
}

void Levelcomplete::onEnable() {
    frame::setTimeScale(1);
    savedtoServer = false;
    TermsAccepted = true;
    Publishcount = 0;
    // The sign is dropped: -75 counts as a ride of 75 seconds. The best time and the pay below
    // both need this value first.
    rideSeconds = std::abs(*Leveltarget::roundedRestSeconds);

    resetElements();
    noteBestTime();
    payForRide();
    // Otherwise the checkpoint of this ride would still be set for the next one.
    triggercheck::savepos = Vec3{0};
    Leveltarget::isreset = true;
    slideIn();
}

void Levelcomplete::resetElements() {
    for (const Resting& resting : restingPlaces) resting.element->setLocalPosition(resting.place);
    // Has to agree with TermsAccepted, which onEnable() has just set to true.
    texture("Selectbutton").texture = Texture::load("Leveleditortexture/Select");
    tween::setAlpha(element("Fb"), 0.5f);
}

void Levelcomplete::noteBestTime() {
    // Marks a best time as held and tells whether there was one before. After a 0 this ride is
    // taken, however slow it was.
    const bool isFirst = std::exchange(*i, 1) == 0;
    Minutes = rideSeconds / 60;
    Seconds = rideSeconds % 60;
    // A tie keeps the old time: with 1 : 49 held, 109 seconds returns here and 108 replaces it.
    if (!isFirst && rideSeconds >= Finalminutes * 60 + Finalseconds) return;
    Finalminutes = Minutes;
    Finalseconds = Seconds;
}

void Levelcomplete::payForRide() {
    timebonus = cash::timeBonusForLength(rideSeconds, Menu::lvldistance);
    // At length 2, 100 seconds with a flip score of 50 make 3000 + 50 + 1000 = 4050, of which the
    // wallet receives 2025.
    const int total = timebonus + flipScore() + finishScore;
    cash::creditRun(total);
    // Read back after the payment, so it includes the wallet's upper limit.
    cashtoassign = cash::balance();
    for (const auto& [name, value] :
         {std::pair{"Timebonus", timebonus}, {"Totallevelscore", total}, {"Cash", cashtoassign}})
        element(name).get<ScreenText>()->text = toText(value);
}

Vec2 Levelcomplete::placeOf(const End& end) const {
    // On 1600 by 900, the corner {0.2, 0} with 0.92 heights gives {320, 828}.
    return end.corner * laidOutFor.x + Vec2{0, end.plusHeights * laidOutFor.y};
}

void Levelcomplete::slideIn() {
    // Set first, because placeOf() measures with it.
    laidOutFor = {layoutWidth(), display::size().y};
    for (std::size_t slot = 0; slot < rects.size(); ++slot) {
        const Entrance& entrance = rectangles[slot].entrance;
        const Vec2 from = entrance.from * laidOutFor.x, size = entrance.size * laidOutFor.x;
        rects[slot] = {from.x, from.y, size.x, size.y};
        ends[slot] = {entrance.to, entrance.plusHeights};
        tween::slide(*this, rects[slot], placeOf(ends[slot]), {.time = 2, .ease = entrance.ease});
    }
}

void Levelcomplete::slideOut(Slot slot, Vec2 corner) {
    // plusHeights falls back to 0, so `corner` counts in widths alone, even for a slot that came
    // in by heights. With the end stored, a layOut() during the slide puts the rectangle where it
    // was going.
    ends[slot] = {corner};
    tween::slide(*this, rects[slot], placeOf(ends[slot]), {.time = 0.5f, .ease = Ease::easeOutQuad});
}

void Levelcomplete::layOut() {
    laidOutFor = {layoutWidth(), display::size().y};
    for (std::size_t slot = 0; slot < rects.size(); ++slot) {
        const Vec2 corner = placeOf(ends[slot]), size = rectangles[slot].entrance.size * laidOutFor.x;
        rects[slot] = {corner.x, corner.y, size.x, size.y};
        // Ends a slide in flight, which would go on to its end on the screen of before.
        tween::slide(*this, rects[slot], corner, {.time = 0});
    }
}

void Levelcomplete::onGui() {
    // Comes before the drawing, so that a resized screen never shows rectangles measured for the
    // old one.
    if (laidOutFor != Vec2{layoutWidth(), display::size().y}) layOut();
    // The layout is made for 16:9, where its foot already runs a little past the screen's.
    gui::setMatrix(olderScreen::squeezeToScreen(layoutWidth(), deepest()));
    gui::texture(rects[LevelboxGui], texture("LevelscoreGui").texture);
    gui::texture(rects[FooterGui], texture("Footerup").texture);
    gui::texture(rects[CoinsGui], texture("Coins").texture);
    drawButtons();
    drawLabels();
}

void Levelcomplete::drawButtons() {
    const auto button = [this](Slot slot, const std::string& name) {
        return gui::button(rects[slot], texture(name).texture, GuiStyle{}, name);
    };
    if (button(HomeGui, "Home")) goHome();
    button(MoregamesGui, "Moregames");
    if (button(EditlevelGui, "Next")) edit();

    // The older screens fade to one half for a control that works.
    gui::setColor(colors::white.withAlpha(clamp01(2 * texture("Fb").color.a)));
    // An alpha of 0.5 on "Fb" draws at full strength and 0.2 at 0.4. The colour does not block the
    // press; publish() decides that.
    if (button(PublishGui, "Fb")) publishByButton();
    // Without this the terms controls would take on the fade of the publish button.
    gui::setColor(colors::white);
    if (button(TermsGui, "Selectbutton")) toggleTerms();
    if (button(ConditionlinkGui, "Terms")) openTerms();
}

void Levelcomplete::drawLabels() const {
    GuiStyle wallet;
    wallet.size = std::floor(layoutWidth() / 35);
    // Copied before bold and blue are set, so the scores share just the size with the wallet: 45
    // at a layout width of 1600.
    GuiStyle score = wallet;
    wallet.bold = true;
    wallet.color = walletBlue;
    score.font = Textfont;

    gui::label(rects[TotalcoinsGui], toText(cash::balance()), wallet);
    // The slot names do not tell what is shown: LevelscoreGui carries the best time and
    // FlipscoreGui the time of this ride.
    gui::label(rects[LevelscoreGui], fmt::format("{} : {}", *Finalminutes, *Finalseconds), score);
    gui::label(rects[FlipscoreGui], fmt::format("{} : {}", Minutes, Seconds), score);
    gui::label(rects[TimebonusGui], toText(timebonus), score);
    gui::label(rects[TotalscoreGui], toText(timebonus + Leveltarget::Scoretoassign + flipScore()), score);
}

// The controls.

void Levelcomplete::onUpdate() {
    if (!input::pointerPressed()) return;
    // A page over the screen keeps its own taps.
    const Ref<Object> touched = ui::objectAt(input::pointer());
    // The press counts if no interface object lies under it, or if that object belongs to this
    // screen's set-up.
    if (!touched || touched->isWithin(*object().parent()))
        clickcontrol(input::pointer().x, input::pointer().y);
}

// The tests are independent of each other, so where textures overlap, each one that is hit acts.
void Levelcomplete::clickcontrol(float pos_x, float pos_y) {
    const auto isHit = [&](std::string_view name) { return texture(name).hitTest({pos_x, pos_y}); };
    if (isHit("Terms")) openTerms();
    if (isHit("Next")) edit();
    if (isHit("Home")) goHome();
    if (isHit("Share")) LevelParser::shareMyLevelCode(element("lvlcode").get<ScreenText>()->text);
    if (isHit("Createnew")) createNew();
    if (isHit("Replay")) {
        edit();
        // Lets the next showing take its time as the first, which "Next" does not do.
        i = 0;
    }
    if (isHit("Selectbutton")) toggleTerms();
    if (isHit("Fb")) publishByTap();
}

// Leaves `i` alone, so the best time survives a round of editing.
void Levelcomplete::edit() {
    Leveleditretry();
    BodyTriggerCs::Islevelcompleted = false;
}

void Levelcomplete::goHome() {
    scene::load("Menu");
    // putAway() is not called on this way out, so EditorlevelComplete has to be cleared here too.
    BodyTriggerCs::Islevelcompleted = BodyTriggerCs::EditorlevelComplete = false;
    i = 0;
}

void Levelcomplete::createNew() {
    scene::load("Menu");
    Menu::Iscreatenew = true;
    Menu::islevelcomplete = false;
    i = 0;
}

void Levelcomplete::toggleTerms() {
    TermsAccepted = !TermsAccepted;
    if (TermsAccepted) Publishcount = 0;
    texture("Selectbutton").texture =
        Texture::load(TermsAccepted ? "Leveleditortexture/Select" : "Leveleditortexture/Deselect");
    // drawButtons() reads the alpha of "Fb", so this fade also dims or restores the GUI's publish
    // button.
    tween::fadeTo(
        element("Fb"), TermsAccepted ? 0.5f : 0.2f,
        {.time = 0.25f, .delay = 0.3f, .ease = TermsAccepted ? Ease::easeInExpo : Ease::easeOutExpo});
}

bool Levelcomplete::publish() {
    // Nothing has moved or been counted at this point, so the callers can simply stop on false.
    if (!TermsAccepted || savedtoServer || !LevelParser::mee) return false;
    log::debug("aaaa");
    Publishcount += 1;
    // The ends of these five have no part in screen heights, so keeping to.y sends them straight
    // out to the left.
    for (const Slot slot : {LevelscoreGui, FlipscoreGui, TimebonusGui, TotalscoreGui, LevelboxGui})
        slideOut(slot, {-1, rectangles[slot].entrance.to.y});
    for (const auto* name : {"Terms", "Selectbutton", "Fb"})
        tween::moveTo(element(name), {.x = offScreen},
                      {.time = 0.2f, .delay = 0.3f, .ease = Ease::easeInExpo});
    tween::moveTo(element("Createnew"), {.y = 0.01f}, {.delay = 1.25f});

    // Set before the call, so a further press in this showing is turned away above until
    // onEnable() clears it.
    savedtoServer = true;
    LevelParser::mee->saveToServer(false);
    return true;
}

void Levelcomplete::publishByButton() {
    if (!publish()) return;
    slideOut(PublishGui, {-1, 1 / 3.5f});
    slideOut(TermsGui, {-1, 1 / 2.9f});
    slideOut(ConditionlinkGui, {-1, 0.125f});
    // A y of 1 is a whole layout width down: 1600 on a screen 900 high, so both rows leave by the
    // foot.
    for (const Slot slot : {MoregamesGui, EditlevelGui}) slideOut(slot, {rectangles[slot].entrance.to.x, 1});
}

// Moves the screen textures themselves, where publishByButton() moves the GUI's rectangles.
void Levelcomplete::publishByTap() {
    if (!publish()) return;
    tween::moveTo(element("Fb"), {.x = offScreen}, {.delay = 1.25f});
    for (const auto* name : {"Moregames", "Next"})
        tween::moveTo(element(name), {.y = offScreen}, {.delay = 1.25f, .ease = Ease::easeInExpo});
}

void Levelcomplete::Leveleditretry() {
    putAway();
    MainView::mee->gotoEditScene();
}

void Levelcomplete::Leveleditreplay() {
    putAway();
    MainView::nowinTestMode = true;
}

void Levelcomplete::putAway() {
    BodyTriggerCs::EditorlevelComplete = false;
    Inventory::showOlderControls(true);
    // Switches this object off along with its parent. When the finish switches the parent on
    // again, onEnable() runs as a new showing and pays anew.
    object().parent()->setActive(false);
}

}  // namespace ridgerun

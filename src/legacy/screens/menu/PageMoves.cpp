/*
 * Moves the older menu's pages by playing rows of one table, in which a row gives an object, the
 * property that changes and two legs, one for coming in and one for going away. bringIn and
 * takeAway differ just in the leg they pick; move finds the page's rows and start turns a leg into
 * a tween of the fitting kind. Nothing here remembers which page is showing, so a caller that
 * swaps two pages has to ask for both moves.
 */
#include "legacy/screens/menu/PageMoves.h"

#include "legacy/screens/OlderScreen.h"
#include "platform/tween/Tween.h"

namespace ridgerun::pageMoves {
namespace {

enum class Change { x, y, alpha, size };

// What `to` means depends on the row's Change: a position, an opacity or a factor of popUpSize. A
// row that gives three numbers keeps easeOutExpo; a fourth value replaces it.
struct Leg {
    float to;
    float time;
    float delay;
    Ease ease = Ease::easeOutExpo;
};

/// One object's part in its page's two moves.
struct Motion {
    Page page;
    std::string_view object;
    Change change;
    Leg in;
    Leg away;
};

/// The pop-up's size, in fractions of the screen, at a `Change::size` of 1.
constexpr Vec2 popUpSize{0.55f, 0.6f};
constexpr Ease slowStart = Ease::easeInExpo;

// clang-format off
constexpr Motion motions[]{
    {Page::main,       "MenuPage",                 Change::y,     {0, 0.8f, 0.05f},               {-1.0894f, 0.8f, 0.05f, slowStart}},
    {Page::options,    "SettingsPage",             Change::y,     {0, 0.8f, 0.05f},               {-0.3972841f, 0.8f, 0.05f, slowStart}},
    {Page::levels,     "SelectLevelPage",          Change::y,     {0.3f, 0.8f, 0.4f},             {-0.8f, 0.8f, 0.05f}},
    {Page::userLevels, "UserlvlPage",              Change::x,     {0, 0.6f, 0.05f},               {-2.2f, 1.2f, 0.05f, slowStart}},
    {Page::upgrade,    "upgradePage",              Change::y,     {0.3f, 0.6f, 0.2f},             {-0.8f, 0.8f, 0.2f}},
    {Page::store,      "StorePage",                Change::y,     {0.3f, 0.8f, 0.2f},             {-0.8f, 0.8f, 0.05f}},
    {Page::settings,   "SettingsPageVarnok",       Change::y,     {0.3f, 0.8f, 0.2f},             {-0.8f, 0.8f, 0.05f}},
    {Page::challenge,  "DialyChallengepopup",      Change::size,  {1, 0.4f, 0.05f, Ease::spring}, {0, 0.4f, 0.01f, Ease::easeInBack}},
    {Page::challenge,  "DialychallengePlaylvlBtn", Change::y,     {0.3428846f, 0.5f, 0.05f},      {-0.3083245f, 0.8f, 0.01f, slowStart}},
    {Page::challenge,  "dailypopupclose",          Change::y,     {0.7537314f, 0.5f, 0.05f},      {-0.2450356f, 0.8f, 0.01f, slowStart}},
    {Page::download,   "Downloadblurbg",           Change::alpha, {0.5f, 1.8f, 0.05f},            {0, 0.5f, 0.01f}},
    {Page::download,   "DownloadlvPage",           Change::y,     {0, 0.8f, 0.05f},               {-1.083333f, 0.8f, 0.05f}},
    {Page::download,   "sliderHorizontal",         Change::y,     {-5.815f, 0, 0},                {-5.9f, 0.8f, 0.05f}},
    {Page::created,    "Creteblurbg",              Change::alpha, {0.5f, 1.8f, 0.05f},            {0, 0.5f, 0.01f}},
    {Page::created,    "CreatePage1",              Change::y,     {0, 0.8f, 0.05f},               {-1.08f, 0.8f, 0.05f}},
    {Page::created,    "slidercreateHorizontal",   Change::y,     {-9.105f, 0, 0},                {-10.105f, 0.8f, 0.05f}},
    {Page::themes,     "SelectThemePage",          Change::y,     {0.3f, 0.8f, 0.1f},             {-1.4f, 0.8f, 0.05f, slowStart}},
};
// clang-format on

void start(Object& object, Change change, const Leg& leg) {
    const tween::Options timing{.time = leg.time, .delay = leg.delay, .ease = leg.ease};
    switch (change) {
    case Change::x: return tween::moveTo(object, {.x = leg.to}, timing);
    case Change::y: return tween::moveTo(object, {.y = leg.to}, timing);
    case Change::alpha: return tween::fadeTo(object, leg.to, timing);
    case Change::size:
        // A factor of 1 ends at 0.55 by 0.6, and a factor of 0 shrinks the pop-up to nothing.
        return tween::scaleTo(object, {.x = leg.to * popUpSize.x, .y = leg.to * popUpSize.y}, timing);
    }
}

// The pointer to member picks the leg, so one loop serves both directions. It goes through the
// whole table instead of stopping at the first match, because a page may own several rows:
// Page::challenge starts three tweens, Page::main one.
void move(Page page, Leg Motion::*leg) {
    for (const Motion& motion : motions) {
        // The object is looked up by name at each move, so an object renamed in the scene must be
        // renamed in the table too.
        if (motion.page == page) start(olderScreen::named(motion.object), motion.change, motion.*leg);
    }
}

}  // namespace

void bringIn(Page page) { move(page, &Motion::in); }
void takeAway(Page page) { move(page, &Motion::away); }

}  // namespace ridgerun::pageMoves

/*
 * Starts a result screen in one of two layouts, chosen by Menu::Isdialymode, which draw() tests
 * again. The daily layout slides in its own rectangles and draws them here, while the normal one
 * leaves the drawing to ResultScreen and supplies its scores through the overrides.
 */
#include "legacy/screens/Level_User.h"

#include "legacy/screens/Cash.h"
#include "legacy/screens/OlderScreen.h"
#include "menus/older/Menu.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

using olderScreen::named;

const Registration<Level_User> registration{"Level_User"};

constexpr float dailySlideSeconds = 1.5f;
constexpr float normalSlideSeconds = 3;

}  // namespace

void Level_User::describe(Schema<Level_User>& schema) {
    schema.inherit<ResultScreen>()
        .field("count", &count)
        .field("Isdailychallenge", &Isdailychallenge)
        .field("DailychallengeGui", &Level_User::DailychallengeGui)
        .field("TimeGui", &Level_User::TimeGui);
}

void Level_User::onStart() {
    log::debug("Dailymode{}", log::flag(Menu::Isdialymode));
    takeStandardFont();
    Menu::Isdialymode ? startDailyMode() : startNormalMode();
}

void Level_User::startDailyMode() {
    // Fits on each daily start, whatever count holds.
    fitChildren();
    present();
    tween::fadeTo(named("DailyChallenge"), 0.2f, {.time = 0.2f, .delay = 0.5f, .ease = Ease::easeInExpo});
    tween::fadeTo(named("Congrats"), 0.5f, {.delay = 1.25f});

    constexpr float top = 1 / 3.5f;
    // Both begin as the same rectangle, and the slides then part them to 0.25 and 0.55 across at
    // one height.
    DailychallengeGui = TimeGui = waitingAt(top, Vec2{1 / 6.0f});
    slide(DailychallengeGui, {0.25f, top}, dailySlideSeconds);
    slide(TimeGui, {0.55f, top}, dailySlideSeconds);
    slide(TotalscoreGui, {1 / 1.6f, 1 / 2.355f}, dailySlideSeconds);
}

void Level_User::startNormalMode() {
    // count is static and so outlives this object: a second normal start skips the fitting until
    // onLeave() has set it back to 0.
    if (count == 0) {
        fitChildren();
        count = 1;
    }
    present();
    bringInReplay();
    // These two belong to the daily layout, so here they fade out completely.
    for (const auto* element : {"DailyChallenge", "Congrats"})
        tween::fadeTo(named(element), 0, {.delay = 1.25f});
    slideScoresIn(normalSlideSeconds);
}

int Level_User::levelScore() const { return cash::userLevelScore; }
// At length 1 a ride of 39 seconds earns 3000 and one of 40 earns 1000.
int Level_User::timeBonus() const { return cash::timeBonusForLength(secondsRidden(), Menu::lvldistance); }

void Level_User::logScoring() const {
    log::debug("{}  aaaaaaaaaa >>  {}", secondsRidden() / 60, secondsRidden() % 60);
    ResultScreen::logScoring();
}

// The level store still holds the level that was ridden.
void Level_User::replay() { scene::load("LEVEL_USERS"); }

void Level_User::draw(const GuiStyle& style) const {
    if (!Menu::Isdialymode) return ResultScreen::draw(style);
    gui::texture(DailychallengeGui, olderScreen::texture("Bonus").texture);
    gui::texture(TimeGui, olderScreen::texture("Time").texture);
    // The ride time takes the place of the total score, without padding: 125 seconds reads "2 :
    // 5".
    gui::label(TotalscoreGui, fmt::format("{} : {}", secondsRidden() / 60, secondsRidden() % 60), style);
}

}  // namespace ridgerun

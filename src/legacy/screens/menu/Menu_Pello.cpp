/*
 * Moves the pages of the older menu in and out and keeps the static flags by which the button
 * pages decide whether to listen. Each Up and Down pair works on one page through `pageMoves`, and
 * some also show or park the coin counter that `onGui` draws, so the order of two such calls
 * decides whether it is seen. The start settles whether the daily challenge can be played, then
 * opens the main page or, after a completed level, the level page.
 */
#include "legacy/screens/menu/Menu_Pello.h"

#include <algorithm>

#include "editor/pages/SliderControlVertical.h"
#include "legacy/screens/Cash.h"
#include "legacy/screens/OlderScreen.h"
#include "legacy/screens/menu/PageMoves.h"
#include "legacy/screens/userlevels/Downloadlvlbtn.h"
#include "menus/older/Menu.h"
#include "platform/render/Display.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"
#include "platform/time/WallClock.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

using pageMoves::bringIn;
using pageMoves::Page;
using pageMoves::takeAway;

const Registration<Menu_Pello> registration{"Menu_Pello"};

// The three keys hold the moment that `StoreTheTimings` last saved; the day is only a day of the
// month.
constexpr const char* hourKey = "dailyTime";
constexpr const char* dayKey = "dailyDay";
constexpr const char* minuteKey = "dailyMinute";

// `morecoinposs` is a divisor of the screen's height, not a position. Dividing by the width leaves
// less than one pixel on a landscape screen, so the counter sits at the top edge.
void showCounter() { Menu_Pello::morecoinposs = display::width(); }
// A negative divisor lifts the counter off the screen: at a height of 1080 its top is -108.
void parkCounter() { Menu_Pello::morecoinposs = -10; }

void uncover() { tween::fadeTo(olderScreen::named("userblack"), 0, {.time = 0.8f, .delay = 0.2f}); }

struct ClockReading {
    int day;  ///< Of the month.
    int hour;
    int minute;
};

ClockReading readClock() {
    const LocalTime now = wallClock::now();
    // Rounding down to whole days gives the last midnight, and the difference from now is the time
    // of day.
    const auto midnight = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::hh_mm_ss time{now - midnight};
    return {static_cast<int>(unsigned{std::chrono::year_month_day{midnight}.day()}),
            static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count())};
}

}  // namespace

void Menu_Pello::describe(Schema<Menu_Pello>& schema) {
    schema.inherit<FixItFit>()
        .field("moreCoins", &Menu_Pello::moreCoins)
        .field("morecoinposs", &morecoinposs)
        .field("coinsformenu", &coinsformenu)
        .field("InMenuActive", &InMenuActive)
        .field("InOptionsActive", &InOptionsActive)
        .field("InUserlvlActive", &InUserlvlActive)
        .field("Inselectthemeactive", &Inselectthemeactive)
        .field("downloadlvlactive", &downloadlvlactive)
        .field("canPlayChallenge", &canPlayChallenge)
        .field("remainingTime", &Menu_Pello::remainingTime)
        .field("remainingMinutes", &Menu_Pello::remainingMinutes)
        .field("remainingDay", &Menu_Pello::remainingDay)
        .field("dailyTime", &Menu_Pello::dailyTime)
        .field("dailyTimerText", &Menu_Pello::dailyTimerText)
        .field("mee", &mee)
        .field("Slidercontrol", &Slidercontrol)
        .operation("MenuUp", &MenuUp)
        .operation("MenuDown", &MenuDown)
        .operation("OptionsUp", &OptionsUp)
        .operation("OptionsDown", &OptionsDown)
        .operation("levelSelectionUp", &levelSelectionUp)
        .operation("levelSelectionDown", &levelSelectionDown)
        .operation("userlvlUp", &userlvlUp)
        .operation("userlvlDown", &userlvlDown)
        .operation("upgradePageUp", &upgradePageUp)
        .operation("upgradePageDown", &upgradePageDown)
        .operation("storePageUp", &storePageUp)
        .operation("storePageDown", &storePageDown)
        .operation("settingsPageUp", &settingsPageUp)
        .operation("settingsPageDown", &settingsPageDown)
        .operation("DailychallangeUp", &DailychallangeUp)
        .operation("DailychallangeDown", &DailychallangeDown)
        .operation("DownloadlvlUp", &DownloadlvlUp)
        .operation("DownloadlvlDown", &DownloadlvlDown)
        .operation("CreatelvlUp", &CreatelvlUp)
        .operation("CreatelvlDown", &CreatelvlDown)
        .operation("SelectthemeUp", &SelectthemeUp)
        .operation("SelectthemeDown", &SelectthemeDown)
        .operation("Late", &Menu_Pello::Late)
        .operation("Late1", &Menu_Pello::Late1)
        .operation("Userlvlout", &Menu_Pello::Userlvlout)
        .operation("calculateRemainingTime", &Menu_Pello::calculateRemainingTime)
        .operation("validateDailyChallange", &Menu_Pello::validateDailyChallange)
        .operation("StoreTheTimings", &Menu_Pello::StoreTheTimings);
}

void Menu_Pello::onStart() {
    mee = this;
    // May be null in a scene without the slider, hence the tests in `userlvlUp` and `userlvlDown`.
    Slidercontrol = scene::find("sliderVertical");
    parkCounter();
    // Holds until `Late` or `Late1` takes the user level page away through `userlvlDown`.
    InUserlvlActive = true;
    Inselectthemeactive = false;
    downloadlvlactive = false;

    FixItFit::onStart();
    // The counter draws this text and not the balance, so a later change of the wallet shows only
    // once the text is written again.
    coinsformenu = std::to_string(cash::balance());
    tween::fadeTo(olderScreen::named("startblack"), 0,
                  {.time = 1.2f, .delay = 0.1f, .ease = Ease::easeInExpo});

    // Must be set before `validateDailyChallange`, which writes its verdict into this text.
    dailyTimerText = olderScreen::text("DailyChallangeTimer");
    olderScreen::sizeText(*dailyTimerText, 60);
    validateDailyChallange();
    openFirstPage();
}

void Menu_Pello::openFirstPage() {
    // The exchange reads the flag and clears it in one step, so the level page opens first just
    // once for each completed level, and the next start shows the main page.
    if (!std::exchange(*Menu::islevelcomplete, false)) return after(0.6f, &Menu_Pello::Late);
    levelSelectionUp();
    after(0.1f, &Menu_Pello::Userlvlout);
    after(0.6f, &Menu_Pello::Late1);
    uncover();
}

void Menu_Pello::Late() {
    userlvlDown();
    // Shows the coin counter too, which the start had parked.
    MenuUp();
    uncover();
}

// Unlike `Late` it does not call `MenuUp`, because `openFirstPage` has already brought in the
// level page.
void Menu_Pello::Late1() {
    userlvlDown();
    uncover();
}

void Menu_Pello::onGui() {
    const float width = display::size().x;
    const float height = width / 18;
    // Zero is handled apart, as it would otherwise be a divisor.
    float top = morecoinposs == 0 ? 0 : static_cast<float>(display::height() / morecoinposs);
    // Parked a tenth of the screen's height above it, a counter as high as a wide screen makes it would still
    // show its foot; parked, it is wholly out of sight.
    if (morecoinposs < 0) top = std::min(top, -height);
    moreCoins.size = olderScreen::fontSize(45);
    gui::button({width / 1.42f, top, width / 3.5f, height}, *coinsformenu, moreCoins, "CashCounter");
}

void Menu_Pello::validateDailyChallange() {
    for (const char* key : {hourKey, dayKey, minuteKey}) {
        // On the first launch all three values become 0. No day of the month is 0 and no hour is
        // below 0, so the challenge can be played at once.
        if (!SettingsStore::has(key)) SettingsStore::setInt(key, 0);
    }
    const ClockReading now = readClock();
    dailyTime = SettingsStore::getInt(hourKey);
    const int lastDay = SettingsStore::getInt(dayKey);
    log::debug("dailyTimePRef{}dailyTime{}", dailyTime, now.hour);
    log::debug("dailyDayPRef{}dailyDay{}", lastDay, now.day);

    // Saved on day 10 at 15 o'clock, the challenge stays shut on day 11 at 14 and opens at 15. On
    // day 12 the second test, 11 > 10, opens it at any hour.
    const bool hourHasCome = now.day != lastDay && now.hour >= dailyTime;
    canPlayChallenge = hourHasCome || now.day - 1 > lastDay;
    if (canPlayChallenge) {
        log::debug("You Can play it{}", hourHasCome ? "" : " day is more");
        dailyTimerText->text = "Proceed";
    } else {
        log::debug("No you cant");
        // Runs only when the challenge is shut; otherwise the remaining times keep their former
        // values.
        calculateRemainingTime();
    }
    log::debug(" remaining minutes :: {}", remainingMinutes);
}

void Menu_Pello::calculateRemainingTime() {
    const auto midnightAs24 = [](int hour) { return hour == 0 ? 24 : hour; };
    const ClockReading now = readClock();
    // Midnight counts as 24, so that a saved hour of 0 lies ahead of every hour of the day. The
    // field then holds 24, while the setting stays 0.
    dailyTime = midnightAs24(SettingsStore::getInt(hourKey));
    const bool opensToday = dailyTime > now.hour;
    // One hour is taken off because the current one has already begun. Saved at 15, it gives 4 at
    // 10 o'clock and, with the 24 added, 18 at 20 o'clock.
    remainingTime = dailyTime - 1 - now.hour + (opensToday ? 0 : 24);
    log::debug("{}", opensToday ? "b" : "a");
    log::debug("remainingTime{} dailyTime{} curretHour{}", remainingTime, dailyTime, midnightAs24(now.hour));

    // At 1 or less the text stays as it was.
    if (remainingTime > 1) dailyTimerText->text = fmt::format("Wait {} Hr's", remainingTime);
    // A plain difference that can be negative: saved at minute 10 and read at minute 50, it is
    // -40.
    remainingMinutes = SettingsStore::getInt(minuteKey) - now.minute;
    remainingDay = SettingsStore::getInt(dayKey) - now.day;
}

// Starts a new wait from this moment. It leaves `canPlayChallenge` and the text alone until
// `validateDailyChallange` runs again.
void Menu_Pello::StoreTheTimings() {
    const ClockReading now = readClock();
    SettingsStore::setInt(hourKey, now.hour);
    SettingsStore::setInt(dayKey, now.day);
    SettingsStore::setInt(minuteKey, now.minute);
}

void Menu_Pello::MenuUp() {
    InMenuActive = true;
    showCounter();
    bringIn(Page::main);
}

// Parks the counter, so a page that needs it has to be brought in after this call.
void Menu_Pello::MenuDown() {
    InMenuActive = false;
    parkCounter();
    takeAway(Page::main);
}

// Leaves the counter as it is; coming from the main page, `MenuDown` has already parked it.
void Menu_Pello::OptionsUp() {
    InOptionsActive = true;
    bringIn(Page::options);
}

void Menu_Pello::OptionsDown() {
    InOptionsActive = false;
    takeAway(Page::options);
}

void Menu_Pello::levelSelectionUp() { bringIn(Page::levels); }
void Menu_Pello::levelSelectionDown() { takeAway(Page::levels); }

void Menu_Pello::userlvlUp() {
    InUserlvlActive = true;
    // Parked here as well, so the page hides the counter whichever page was open before.
    parkCounter();
    if (Slidercontrol) Slidercontrol->setActive(true);
    bringIn(Page::userLevels);
}

void Menu_Pello::userlvlDown() {
    InUserlvlActive = false;
    if (Slidercontrol) {
        // `SliderControlVertical::mee` is dereferenced untested, so it must be set whenever the
        // slider was found. The old error text is cleared so that it does not greet the next
        // visit.
        SliderControlVertical::mee->dataErrorText->text.clear();
        Slidercontrol->setActive(false);
    }
    takeAway(Page::userLevels);
    log::debug("Is exists");
}

void Menu_Pello::upgradePageUp() {
    // The upgrade page has no active flag, and `upgradePageDown` does not park the counter; the
    // next page's call has to settle it.
    showCounter();
    bringIn(Page::upgrade);
    log::debug("upgrade");
}

void Menu_Pello::upgradePageDown() { takeAway(Page::upgrade); }

void Menu_Pello::storePageUp() {
    showCounter();
    bringIn(Page::store);
}

void Menu_Pello::storePageDown() { takeAway(Page::store); }

void Menu_Pello::settingsPageUp() { bringIn(Page::settings); }
void Menu_Pello::settingsPageDown() { takeAway(Page::settings); }

void Menu_Pello::DailychallangeUp() {
    parkCounter();
    bringIn(Page::challenge);
}

void Menu_Pello::DailychallangeDown() {
    // Undoes the parking of `DailychallangeUp`, but does not bring back the main page; the caller
    // does that with `MenuUp`.
    showCounter();
    takeAway(Page::challenge);
}

void Menu_Pello::DownloadlvlUp() {
    downloadlvlactive = true;
    // Changes together with the page. `DownloadlvlDown` sets the other value, so the two calls
    // must stay paired.
    Downloadlvlbtn::lvlnametext = 2.9f;
    bringIn(Page::download);
}

void Menu_Pello::DownloadlvlDown() {
    downloadlvlactive = false;
    Downloadlvlbtn::lvlnametext = -1.6f;
    takeAway(Page::download);
}

void Menu_Pello::CreatelvlUp() { bringIn(Page::created); }
void Menu_Pello::CreatelvlDown() { takeAway(Page::created); }

void Menu_Pello::SelectthemeUp() {
    Inselectthemeactive = true;
    bringIn(Page::themes);
}

void Menu_Pello::SelectthemeDown() {
    // Lowered as the page starts to leave, so code that reads the flag does not wait for the move
    // to end.
    Inselectthemeactive = false;
    takeAway(Page::themes);
}

}  // namespace ridgerun

/*
 * Loads the older screens with chosen settings and script statics and checks the texts, textures
 * and rectangles that come out: results and their pay, the shop, the daily challenge, scaled
 * textures and level tiles. The screens take their input while they load, so a test sets
 * `SettingsStore` and the statics first and then calls `open`, which gives the scripts two frames
 * to fill the page. What the player owns or earns is followed from one scene to the next through
 * the same store and statics.
 */
#include <fmt/format.h>

#include <climits>

#include "editor/pages/SliderControlVertical.h"
#include "legacy/screens/OlderScreen.h"
#include "legacy/screens/userlevels/Tile.h"
#include "platform/gui/Pass.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/settings/SettingsStore.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using olderScreen::text;
using testing::ElementsAre;

class OlderScreens : public Launch {
protected:
    void open(std::string_view sceneName) {
        load(sceneName);
        frames(2);
    }

    // Starts from a newly loaded Menu, so it can be called again in the middle of a test, even
    // from within a level.
    void openUpgradePage() {
        play(R"(scene Menu
                wait 2
                tap PlaylvlBtn
                wait 1.3
                tap Level1
                wait 1.3)");
    }

    // Names the textures now worn, in the order seat, helmet, jersey, pants. The expectations rely
    // on that order, and `front` is therefore the bike.
    static std::vector<std::string> outfit() {
        std::vector<std::string> names;
        for (const char* part : {"Seatbottom", "Helmetobj", "Jersey", "Pants"})
            names.push_back(component<Renderer>(part).sharedMaterial()->texture->name());
        return names;
    }

    // A button's alpha shows its state: Bike2 is at 0.2 until it is bought and at 1 afterwards.
    static float alphaOf(std::string_view button) { return olderScreen::texture(button).color.a; }

    /// Where the immediate-mode pass draws each control, in pixels.
    static std::vector<Rect> guiControls() {
        std::vector<Rect> drawn;
        for (const gui::Control& control : gui::controls()) drawn.push_back(control.bounds());
        return drawn;
    }
};

TEST_F(OlderScreens, AResultScreenThatTheScreenResizesUnderDrawsItsRectanglesAsOneOpenedAtTheNewSize) {
    play("set Menu.Levelnumber 2");
    for (const char* screen : {"NewLevelComplete", "Gamewin"}) {
        for (const auto& [first, then] : {std::pair{"1280x720", "2560x1080"}, {"2560x1080", "960x720"}}) {
            SCOPED_TRACE(fmt::format("{} from {} to {}", screen, first, then));
            // The reference comes from opening the screen at the final size. The second run opens
            // it at the other size and changes to the final one only once it is up.
            play(fmt::format("size {}\n scene {}\n wait 4", then, screen));
            const std::vector<Rect> fresh = guiControls();
            play(fmt::format("size {}\n scene {}\n wait 4\n size {}\n wait 0.1", first, screen, then));
            const std::vector<Rect> resized = guiControls();
            // Both lists are read with the same index below, so a differing length has to end the
            // test here.
            ASSERT_EQ(resized.size(), fresh.size());
            // Two empty lists would agree without anything having been compared.
            ASSERT_FALSE(fresh.empty());
            for (std::size_t i = 0; i < fresh.size(); ++i) {
                EXPECT_THAT(resized[i].corner(), IsNear(fresh[i].corner(), 0.5f));
                EXPECT_THAT(resized[i].size(), IsNear(fresh[i].size(), 0.5f));
            }
        }
    }
}

TEST_F(OlderScreens, AResultPaysHalfItsTotalUpToTheLimitOfTheWallet) {
    // A negative clock is time beyond the countdown. With 30 seconds allowed, 30 over still earns
    // the larger total and 31 over loses 2000. Half of 4531 is paid as 2265, the odd point being
    // dropped, and a wallet 5 short of `INT_MAX` fills up instead of overflowing.
    const struct {
        int cash, clock, total, after;
    } cases[]{
        {0, -30, 4531, 2265},
        {0, -31, 2531, 1265},
        {9'999'999, 30, 4531, 10'002'264},
        {INT_MAX - 5, 0, 4531, INT_MAX},
    };
    // These statics survive the loading of a scene, so they are set once; only the clock changes
    // from run to run.
    play(
        "set Leveltarget.Scoretoassign 31\n set Leveltarget.Timetoassign 30\n set Motorcycle_Controller.score 150");
    for (const char* screen : {"NewLevelComplete", "Gamewin"}) {
        for (const auto& run : cases) {
            // Written anew for each run, because opening the screen pays into the wallet and the
            // last result would otherwise carry over.
            SettingsStore::setInt("Cash", run.cash);
            play(fmt::format("set Leveltarget.roundedRestSeconds {}", run.clock));
            open(screen);
            EXPECT_EQ(text("Totallevelscore").text, std::to_string(run.total)) << screen;
            EXPECT_EQ(text("Cash").text, std::to_string(run.after)) << screen;
            EXPECT_EQ(SettingsStore::getInt("Cash"), run.after) << screen;
        }
    }
}

TEST_F(OlderScreens, AUserLevelsBonusGoesByTheWholeTime) {
    // The larger bonus ends at 40, 110 and 234 seconds for lengths 1, 2 and 3, and length 0 earns
    // none. The case of 60 seconds shows that minutes count: its seconds part alone is 0 and would
    // earn 3000.
    const struct {
        int length, seconds, bonus;
    } cases[]{{1, 39, 3000},  {1, 40, 1000},  {1, 60, 1000},  {2, 55, 3000},  {2, 109, 3000},
              {2, 110, 1000}, {3, 174, 3000}, {3, 233, 3000}, {3, 234, 1000}, {0, 10, 0}};
    for (const auto& run : cases) {
        // The time is negated because the clock holds what is left, which falls below zero as a
        // ride goes on.
        play(fmt::format("set Menu.lvldistance {}\n set Leveltarget.roundedRestSeconds {}", run.length,
                         -run.seconds));
        open("Userlevelcomplete");
        EXPECT_EQ(text("Totallevelscore").text, std::to_string(1500 + run.bonus)) << run.seconds << " s";
    }
}

TEST_F(OlderScreens, WhatIsBoughtShowsInTheShowroomAndIsRidden) {
    SettingsStore::setInt("Cash", 15300);
    openUpgradePage();
    EXPECT_FLOAT_EQ(alphaOf("Bike2"), 0.2f);
    EXPECT_FLOAT_EQ(alphaOf("Level2"), 0.15f);

    play(R"(tap Bike2
            tap Buy
            tap chooseJacket
            wait 1
            tap Jacket2
            tap Buy
            tap ChooseHelmat
            wait 1
            tap Helmet3
            tap Buy)");
    EXPECT_FLOAT_EQ(alphaOf("Bike2"), 1);
    // The showroom displays what was picked last, paid for or not, so Helmet3 shows here although
    // the level then falls back to Helmet1.
    EXPECT_THAT(outfit(),
                ElementsAre("BIKES/BIKE2/Seatbottom2", "Helmets/Helmet3", "Jersey/jersy2", "Pants/pant1"));

    // There was no cash left for the helmet.
    play("tap upgradePlay\n until scene LEVEL1\n wait 0.1");
    EXPECT_THAT(outfit(),
                ElementsAre("BIKES/BIKE2/Seatbottom2", "Helmets/Helmet1", "Jersey/jersy2", "Pants/pant1"));

    // The pack replaces helmet, jersey and pants with the fourth of each, but leaves the bike that
    // was bought.
    play("set Menu.countpack 4\n scene LEVEL1\n wait 0.1");
    EXPECT_THAT(outfit(),
                ElementsAre("BIKES/BIKE2/Seatbottom2", "Helmets/Helmet4", "Jersey/jersy4", "Pants/pant4"));

    // Each visit to the garage starts again from the first of everything, and so does its turntable.
    openUpgradePage();
    EXPECT_EQ(outfit().front(), "BIKES/BIKE1/Seatbottom1");
    play("tap upgradePlay\n until scene LEVEL1\n wait 0.1");
    // The ride follows what the showroom shows, so the first bike is ridden although the second
    // has been paid for.
    EXPECT_EQ(outfit().front(), "BIKES/BIKE1/Seatbottom1");
}

TEST_F(OlderScreens, TheChallengeOpensOnAnotherDayAtTheHourOfTheLastPlay) {
    // The wait is the number of hours until the last hour comes round again, less one, and zero
    // reads as Soon. Last hour 18 seen at 09:00 gives 8, and last hour 8 seen at 10:00 gives 8 +
    // 24 - 10 - 1 = 21. On the day after, the challenge opens at that hour exactly; two days
    // after, it is open even earlier in the day. The 31st followed by the 1st counts as the next
    // day.
    const struct {
        int lastDay, lastHour;
        std::string_view now, timer;
    } cases[]{
        {0, 0, "01-15 00:00", "Proceed"},       {15, 18, "01-15 09:00", "Wait 8 Hr's"},
        {15, 18, "01-15 17:00", "Soon"},        {15, 0, "01-15 10:00", "Wait 13 Hr's"},
        {15, 8, "01-15 10:00", "Wait 21 Hr's"}, {14, 18, "01-15 17:59", "Soon"},
        {14, 18, "01-15 18:00", "Proceed"},     {13, 18, "01-15 01:00", "Proceed"},
        {31, 18, "02-01 09:00", "Wait 8 Hr's"}, {31, 18, "02-01 18:00", "Proceed"},
    };
    for (const auto& visit : cases) {
        SettingsStore::setInt("dailyDay", visit.lastDay);
        SettingsStore::setInt("dailyTime", visit.lastHour);
        // A case supplies month, day, hour and minute; the year and the seconds are added here.
        play(fmt::format("clock \"2027-{}:00\"", visit.now));
        open("Menu");
        EXPECT_EQ(text("DailyChallangeTimer").text, visit.timer) << visit.now;
        // The comparison is formatted as true or false, so the flag is checked against the text
        // that should go with it.
        play(fmt::format("expect Menu_Pello.canPlayChallenge {}", visit.timer == "Proceed"));
    }
}

TEST_F(OlderScreens, FittersScaleWithTheWidthAndLeaveATextureWithoutAreaAlone) {
    display::useOffscreen(1920, 1080);
    build(R"(<object name="Page">
               <object name="Button"><ScreenTexture pixelInset="5 5 200 100"/><fittext/></object>
               <object name="Bare"><ScreenTexture/><fittext/></object>
             </object>)");
    frames(1);
    // The object built as Button under Page is looked up by the joined name Buttona_Page.
    const Rect fitted = olderScreen::texture("Buttona_Page").pixelInset;
    EXPECT_EQ(fitted.corner(), Vec2{0});
    // The width of 1920 is 1.5 times 1280, so 200 by 100 becomes 300 by 150, while the offset of 5
    // is dropped.
    EXPECT_THAT(fitted.size(), IsNear(Vec2{300, 150}, 0.01f));
    EXPECT_EQ(olderScreen::texture("Barea_Page").pixelInset, Rect{});
}

TEST_F(OlderScreens, AFilledTilePlaysItsLevel) {
    // Stored under the same code that the tile is given as its level name.
    SettingsStore::setString("123456", "<levels skyno='2_1'></levels>");
    open("OlderWidgets");
    component<Tile>("OnlineTile").TimeMsg({.uname = "Ada", .levelname = "123456", .played = "7"});
    EXPECT_EQ(text("OnlineTile/Code").text, "LEVEL CODE: 123456");
    EXPECT_EQ(text("OnlineTile/Plays").text, "Plays: 7");
    play("tap PlayTile\n until scene LEVEL_USERS");
}

}  // namespace
}  // namespace ridgerun

#include "platform/resources/Product.h"
#include "platform/time/Frame.h"
#include "platform/ui/Picture.h"
#include "services/NotificationController.h"
#include "services/Services.h"
#include "services/promotion/LCMoreGames.h"
#include "support/Nginx.h"

namespace ridgerun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view commonFile = "config/allcomman.xml";
constexpr std::string_view categoryFile = "config/Racing.xml";

/// Against the real server, which starts with the configuration in which everything is on.
class RemoteConfiguration : public Services {
protected:
    RemoteConfiguration() { restoreFiles(); }

    static std::string original(std::string_view file) {
        return contentsOf(projectFile("tests/overlays/all-on/services") / file);
    }

    void restoreFiles() {
        for (const auto file : {commonFile, categoryFile}) server.write(file, original(file));
    }

    void change(std::string_view file, std::string_view from, std::string_view to) {
        std::string text = original(file);
        server.write(file, text.replace(text.find(from), from.size(), to));
    }

    void start() {
        relaunch();
        product::setHost(server.address());
        play("launch");
    }

    /// The seconds from the launch to the menu. It returns once the last download has had time to arrive.
    float launchToMenu() {
        start();
        play("until scene 2GlidmorMenu 9");
        const float seconds = frame::time();
        load("test/Empty");
        wait(3);
        return seconds;
    }

    /// The menu came by the fallback, on the very frame on which that is due.
    void expectFallback() {
        EXPECT_NEAR(launchToMenu(), 8, 0.05f);
        EXPECT_FALSE(hub().menuAdImg);
    }

    static bool pushHasStarted() { return SettingsStore::has("firstTime"); }

    Nginx server;
};

TEST_F(RemoteConfiguration, EveryValueTakesEffect) {
    EXPECT_LT(launchToMenu(), 7);
    EXPECT_THAT(hub().RatingPopInLevels, ElementsAre(1));
    EXPECT_THAT(hub().SharingPopInLevels, ElementsAre(1, 2));
    EXPECT_THAT(hub().AdInPages, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT((std::array{hub().RateCoins, hub().ShareCoins, hub().AdDelay}), ElementsAre(700, 300, 20));
    EXPECT_THAT((std::array{hub().LcAdDelay, hub().LfAdDelay, hub().PreLfAdDelay, hub().LsAdDelay}),
                ElementsAre(1.5f, 1.25f, 0.75f, 0.5f));
    EXPECT_EQ(hub().LastAdShownTime, -20);
    EXPECT_EQ(hub().ShareDesc, "Remote words about sharing.");
    EXPECT_EQ(hub().ShareUrl, "https://example.org/remote-share");
    EXPECT_EQ(hub().ExitLink, "/pages/games.xml");
    EXPECT_TRUE(object("MenuAd").isActive());
    EXPECT_TRUE(pushHasStarted());

    // The third link repeats the first, and shares its picture.
    const auto& pictures = hub().MgImgList;
    EXPECT_THAT(pictures, ElementsAre(testing::NotNull(), testing::Ne(pictures.at(0)), pictures.at(0)));
    EXPECT_EQ(component<Picture>("Promoted1").texture, pictures.at(1));
}

TEST_F(RemoteConfiguration, ARefusedConnectionEndsAtTheMenu) {
    server.stop();
    expectFallback();
    EXPECT_FALSE(pushHasStarted());
}

// The requests time out after ten seconds, so frames that had waited for them would have logged that.
TEST_F(RemoteConfiguration, ASilentServerHoldsNoFrameUp) {
    server.freeze();
    start();
    wait(1);
    EXPECT_FALSE(logged("error DoSomething"));
    play("until scene 2GlidmorMenu 7.1");
    EXPECT_FALSE(pushHasStarted());
}

TEST_F(RemoteConfiguration, MissingFilesEndAtTheMenu) {
    for (const auto file : {commonFile, categoryFile}) std::filesystem::remove(server.file(file));
    expectFallback();
    EXPECT_EQ(hub().RateCoins, 0);
    EXPECT_FALSE(pushHasStarted());
}

TEST_F(RemoteConfiguration, FilesThatAreNoXmlChangeNothingButStillStartThePushService) {
    for (const bool truncated : {true, false}) {
        SettingsStore::remove("firstTime");
        for (const auto file : {commonFile, categoryFile}) {
            server.write(file, truncated ? original(file).substr(0, 150) : "<a><b></a>\xff");
        }
        expectFallback();
        EXPECT_THAT(hub().RatingPopInLevels, IsEmpty());
        EXPECT_TRUE(pushHasStarted());
    }
}

TEST_F(RemoteConfiguration, ABrokenPictureEndsAtTheMenu) {
    server.write("pictures/dune-dash.svg", "\x89PNG\r\n\x1a\nbroken");
    expectFallback();
    EXPECT_THAT(hub().MgImgList, ElementsAre(nullptr, testing::NotNull(), nullptr));
    EXPECT_TRUE(component<Picture>("Promoted0").texture);
}

TEST_F(RemoteConfiguration, OnlyWebAndStoreLinksAreFetchedOrOpened) {
    const std::string local = "file://" + server.file("pictures/dune-dash.svg").string();
    server.write(
        categoryFile,
        fmt::format(R"(<games><common mimg="{0}" linkto="{0}" MgLink="" exitLink=""/></games>)", local));
    expectFallback();
    play("call MenuAdPage.MenuAdClick");
    EXPECT_EQ(hub().MenuAdLinkTo, local);
    EXPECT_THAT(session.openedLinks(), IsEmpty());
}

TEST_F(RemoteConfiguration, AMistakeEndsTheReadingAndKeepsWhatCameBefore) {
    const struct {
        std::string_view from, to, script;
    } cases[]{
        {R"(RateInLvls="1")", R"(RateInLvls="")", "expect AdManager.SharingPopInLevels \"\""},
        {R"(ShareInLvls="1_2")", R"(ShareInLvls="4_x_6")",
         "expect AdManager.SharingPopInLevels 4\nexpect AdManager.RateCoins 0"},
        {R"(RotationType="1_2_3")", R"(RotationType="")",
         "expect AdManager.ShareCoins 300\nexpect AdManager.RateDesc \"\"\n"
         "call AdManager.RequestAd\ncall AdManager.ShowAd\nexpect shown:HouseAd false"},
        {"1.25", "1,25", "expect AdManager.LcAdDelay 1.5\nexpect AdManager.AdDelay 90"},
        {"<shareLink", "<other", "expect AdManager.AdDelay 20\nexpect AdManager.ShareUrl ~ ridgerun"},
        {"1_2_3_4_5_6", "1_2",
         "expect AdManager.AdInPages \"1, 2, 0, 0, 0, 0\"\nexpect LCMoreGames.MgListCount 3"},
        {"1_2_3_4_5_6", "1_2_3_4_5_6_7",
         "expect AdManager.AdInPages \"1, 2, 3, 4, 5, 6\"\nexpect LCMoreGames.MgListCount 0"},
        {"common-app_111", "no-underscore", "expect LCMoreGames.MgListCount 0"},
    };
    for (const auto& [from, to, lines] : cases) {
        SCOPED_TRACE(to);
        change(commonFile, from, to);
        launchToMenu();
        play(std::string{lines});
    }
}

TEST_F(RemoteConfiguration, PushIdsComeFromTheOwnNodeButNeverFromTheCommonOne) {
    change(commonFile, "<Notification", "<Other");
    launchToMenu();
    EXPECT_EQ(NotificationController::instance->PushAppID, "own-app");

    change(categoryFile, "org.ridgerun.game", "common");
    launchToMenu();
    EXPECT_EQ(NotificationController::instance->PushAppID, "");
    EXPECT_TRUE(hub().menuAdImg);
}

TEST_F(RemoteConfiguration, ACategoryFileWithoutANodeStartsNothing) {
    change(categoryFile, "org.ridgerun.game", "org.example.other");
    expectFallback();
    EXPECT_FALSE(pushHasStarted());
}

TEST_F(RemoteConfiguration, PicturesWithoutALinkAreNotFetched) {
    change(commonFile, "mgLinkto3", "other");
    launchToMenu();
    EXPECT_THAT(hub().MgImgList, ElementsAre(testing::NotNull(), testing::NotNull(), nullptr));
    EXPECT_FALSE(LCMoreGames::instance->IsCreatedMGList);
    LCMoreGames::instance->MGBtnClick(2);
    EXPECT_THAT(session.openedLinks(), IsEmpty());
}

}  // namespace
}  // namespace ridgerun

#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/time/Frame.h"
#include "services/Services.h"
#include "services/demo/Utilities.h"
#include "services/promotion/LCMoreGames.h"

namespace ridgerun {
namespace {

class ServicePages : public Services {
protected:
    /// The offer to sign in, of a launch's first seconds, and the page below it share none of their controls.
    void expectClearOfTheSignInOffer(std::string_view page) {
        for (const int width : {960, 1280, 1680}) {
            SCOPED_TRACE(fmt::format("{} at {} x 720", page, width));
            display::useOffscreen(width, 720);
            play(fmt::format(R"(wait 0.1
                expect shown:SignInOffer true
                expect reachable:{0}/Panel/Banner/Title true
                expect reachable:{0}/Panel/Close true
                expect reachable:SignInOffer/Card/Accept true)",
                             page));
        }
    }

    static int openStrip() {
        hub().ShowLCMoreGames();
        const int tile = SettingsStore::getInt("LastShownMGIndex");
        EXPECT_TRUE(object(fmt::format("Promoted{}", tile)).isActiveInScene());
        return tile;
    }
};

TEST_F(ServicePages, TheStripGoesRoundItsPicturesAcrossLaunches) {
    SettingsStore::setInt("LastShownMGIndex", 5);
    launch();
    EXPECT_EQ(openStrip(), 0);
    EXPECT_EQ(openStrip(), 1);
    relaunch();
    launch();
    EXPECT_EQ(openStrip(), 2);
    EXPECT_EQ(openStrip(), 0);
}

TEST_F(ServicePages, MorePicturesThanTilesAreHarmless) {
    launch();
    hub().MgImgList.assign(12, hub().menuAdImg);
    LCMoreGames::instance->CreateMGList(12);
    SettingsStore::setInt("LastShownMGIndex", 9);
    EXPECT_EQ(openStrip(), 0);
}

TEST_F(ServicePages, TheTallestPagesKeepClearOfTheNotificationsOnEveryScreenShape) {
    play("content tests/overlays/all-on\n launch\n until shown:MenuAd true 2\n wait 3");
    expectClearOfTheSignInOffer("MenuAd");
    play("tap MenuAd/Panel/Close\n wait 0.5\n tap DailyBonus\n wait 1.6");
    expectClearOfTheSignInOffer("BonusPage");
}

TEST_F(ServicePages, TheQuitQuestionCanBeAnsweredWhileTheGameIsPaused) {
    launch();
    frame::setTimeScale(0);
    play("key Escape\nwait 1.1\ntap YesBtn\nexpect quit true");
}

TEST(EmailValidator, AcceptsOnlyPlainAddressesWithAKnownEnding) {
    for (const auto good : {"a@b.com", "-first.last9@mail.example.museum", "A@b..UK"}) {
        EXPECT_TRUE(emailValidator::IsValidEmail(good)) << good;
    }
    for (const auto bad :
         {"", ".a@b.com", "a_b@c.com", "a@.com", "a@b.COM", "a@b.xyz", "a@b.c1", "a@b@c.com", "a@com"}) {
        EXPECT_FALSE(emailValidator::IsValidEmail(bad)) << bad;
    }
}

}  // namespace
}  // namespace ridgerun

#include "platform/render/Texture.h"
#include "platform/time/Frame.h"
#include "services/Services.h"
#include "services/demo/Utilities.h"
#include "services/promotion/LCMoreGames.h"

namespace ridgerun {
namespace {

class ServicePages : public Services {
protected:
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

// The demo game's menu pages. They walk through the hub's page actions with a coin counter of their own.
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/ads/AdController.h"
#include "services/demo/FacebookController.h"
#include "services/pages/CoinsAddedPopUp.h"

namespace ridgerun {
namespace {

using PageType = AdManager::PageType;

constexpr std::string_view coinsKey = "MyCoins";
constexpr int startingCoins = 100;
constexpr int videoCoins = 1000;

AdManager& hub() { return *AdManager::instance; }

class SamplePage : public Behaviour {
public:
    static void describe(Schema<SamplePage>& schema) {
        schema.field("CoinsTxt", &SamplePage::CoinsTxt).operation("AddCoins", &SamplePage::AddCoins);
    }

    void AddCoins(int amount) {
        SettingsStore::setInt(coinsKey, coins() + amount);
        showCoins();
    }

protected:
    explicit SamplePage(PageType page) : type(page) {}

    /// Its coins go to the game's wallet, not to the demo's counter.
    void showCoinVideo() { hub().ShowRewardVideo(videoCoins, AdManager::RewardType::Coins); }

private:
    void onStart() override {
        showCoins();
        if (AdManager::instance) hub().RunActions(type, 1, 0);
    }

    static int coins() { return SettingsStore::getInt(coinsKey, startingCoins); }
    void showCoins() { CoinsTxt->text = fmt::format("Coins:{}", coins()); }

    PageType type;
    Ref<Text> CoinsTxt;
};

class MenuSample final : public SamplePage {
public:
    MenuSample() : SamplePage(PageType::Menu) {}

    static void describe(Schema<MenuSample>& schema) {
        schema.inherit<SamplePage>()
            .operation(
                "PlayClick", +[] { scene::load("LevelSelectionSample"); })
            .operation(
                "AdsCheckButtonClick", +[] { scene::load("AdsCheckPage"); })
            .operation("WatchVideo", &MenuSample::WatchVideo)
            .operation("ShowRewardVideoAd", &MenuSample::showCoinVideo)
            .operation(
                "ShowAd", +[] { hub().ShowAd(); })
            .operation(
                "LBClick", +[] { hub().ShowLeaderBoards(); })
            .operation(
                "ACHClick", +[] { hub().ShowAchievements(); })
            .operation(
                "MoreGamesClick", +[] { hub().ShowMoreGames(); })
            .operation(
                "SubmitScore", +[] { hub().SubmitScore(1000); })
            .operation(
                "FBLoginClick", +[] { FacebookController::instance->FBLogIn(); })
            .operation(
                "FBShareClick", +[] { FacebookController::instance->FBShare(); })
            .operation(
                "LoadNetwork1Ad", +[] { AdController::instance->LoadNetwork1Interstitial(); })
            .operation(
                "ShowNetwork1Ad", +[] { AdController::instance->ShowNetwork1Interstitial(); })
            .operation(
                "ShowNetwork1VideoAd", +[] { AdController::instance->ShowNetwork1RewardVideo(); })
            .operation(
                "ValidateNetwork1", +[] {});
    }

private:
    void WatchVideo() { hub().ShowRewardVideoWithCallback({this, &MenuSample::onVideo}); }

    void onVideo(bool rewarded) {
        if (!rewarded) return;
        AddCoins(videoCoins);
        CoinsAddedPopUp::instance->Open(videoCoins, AdManager::RewardDescType::WatchVideo);
    }
};

class LevelSelectionSample final : public SamplePage {
public:
    LevelSelectionSample() : SamplePage(PageType::LvlSelection) {}

    static void describe(Schema<LevelSelectionSample>& schema) {
        schema.inherit<SamplePage>()
            .operation(
                "BackClick", +[] { scene::load("MenuSample"); })
            .operation(
                "LevelClick", +[] { scene::load("UpgradeSample"); })
            .operation("WatchVideo", &LevelSelectionSample::showCoinVideo);
    }
};

class UpgradeSample final : public SamplePage {
public:
    UpgradeSample() : SamplePage(PageType::Upgrade) {}

    static void describe(Schema<UpgradeSample>& schema) {
        schema.inherit<SamplePage>()
            .operation(
                "BackClick", +[] { scene::load("LevelSelectionSample"); })
            .operation(
                "CarClick", +[] { scene::load("InGameSample"); })
            .operation("WatchVideo", &UpgradeSample::showCoinVideo);
    }
};

const Registration<MenuSample> menu{"MenuSample"};
const Registration<LevelSelectionSample> levelSelection{"LevelSelectionSample"};
const Registration<UpgradeSample> upgrade{"UpgradeSample"};

}  // namespace
}  // namespace ridgerun

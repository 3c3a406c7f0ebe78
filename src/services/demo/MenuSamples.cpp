// The demo game's menu pages. They walk through the hub's page actions with a coin counter of their own.
#include "platform/scene/Describe.h"
#include "platform/scene/Scene.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/ads/AdController.h"
#include "services/demo/FacebookController.h"
#include "services/pages/CoinsAddedPopUp.h"

namespace ridgerun {
namespace {

using PageType = AdManager::PageType;

// The three pages share their coins through this one stored number, and none of them keeps a copy.
constexpr std::string_view coinsKey = "MyCoins";
// Stands in while nothing is stored: the first video then reads 100, adds 1000 and stores 1100.
constexpr int startingCoins = 100;
constexpr int videoCoins = 1000;

/// A button that works one of the services. A scene that was loaded without a launch has none of the hub's.
template <class Service, auto operation, auto... arguments>
void use() {
    // The arguments are fixed at compile time, so a button needs to pass none: the SubmitScore
    // button calls SubmitScore(1000) on the hub.
    if (Service::instance) std::invoke(operation, *Service::instance, arguments...);
}

/// Its coins go to the game's wallet, not to the demo's counter.
constexpr auto showCoinVideo =
    &use<AdManager, &AdManager::ShowRewardVideo, videoCoins, AdManager::RewardType::Coins>;

// Plain functions, so a page can register them without an object. Forward the order is menu, level
// selection, upgrade, level; the back buttons go one step the other way.
void toMenu() { scene::load("MenuSample"); }
void toLevelSelection() { scene::load("LevelSelectionSample"); }
void toUpgrade() { scene::load("UpgradeSample"); }
void toLevel() { scene::load("InGameSample"); }
void toAdsCheck() { scene::load("AdsCheckPage"); }

// What the three menu pages have in common: at the start each shows the stored coins and reports
// its page type to the hub. As the coins are read from the store each time, a page also shows what
// was earned on another one.
class SamplePage : public Behaviour {
public:
    static void describe(Schema<SamplePage>& schema) {
        schema.field("CoinsTxt", &SamplePage::CoinsTxt).operation("AddCoins", &SamplePage::AddCoins);
    }

    void AddCoins(int amount) {
        // The store has to be written first, because showCoins reads the number back from it.
        SettingsStore::setInt(coinsKey, coins() + amount);
        showCoins();
    }

protected:
    // Protected, so this class serves only as a base and each page has to name its own type.
    explicit SamplePage(PageType page) : type(page) {}

private:
    void onStart() override {
        showCoins();
        // The level and the score are fixed at 1 and 0, as these pages come before a level is
        // played.
        if (AdManager::instance) AdManager::instance->RunActions(type, 1, 0);
    }

    static int coins() { return SettingsStore::getInt(coinsKey, startingCoins); }
    void showCoins() { CoinsTxt->text = fmt::format("Coins:{}", coins()); }

    PageType type;
    Ref<Text> CoinsTxt;
};

// The first page, and the one whose buttons also work the services directly. Its two video buttons
// differ in who gets the result: WatchVideo has it sent back to this page, which raises the demo's
// counter, while ShowRewardVideoAd gives the hub no callback.
class MenuSample final : public SamplePage {
public:
    MenuSample() : SamplePage(PageType::Menu) {}

    static void describe(Schema<MenuSample>& schema) {
        schema.inherit<SamplePage>()
            .operation("PlayClick", &toLevelSelection)
            .operation("AdsCheckButtonClick", &toAdsCheck)
            .operation("WatchVideo", &MenuSample::WatchVideo)
            .operation("ShowRewardVideoAd", showCoinVideo)
            .operation("ShowAd", &use<AdManager, &AdManager::ShowAd>)
            .operation("LBClick", &use<AdManager, &AdManager::ShowLeaderBoards>)
            .operation("ACHClick", &use<AdManager, &AdManager::ShowAchievements>)
            .operation("MoreGamesClick", &use<AdManager, &AdManager::ShowMoreGames>)
            .operation("SubmitScore", &use<AdManager, &AdManager::SubmitScore, 1000>)
            .operation("FBLoginClick", &use<FacebookController, &FacebookController::FBLogIn>)
            .operation("FBShareClick", &use<FacebookController, &FacebookController::FBShare>)
            .operation("LoadNetwork1Ad", &use<AdController, &AdController::LoadNetwork1Interstitial>)
            .operation("ShowNetwork1Ad", &use<AdController, &AdController::ShowNetwork1Interstitial>)
            .operation("ShowNetwork1VideoAd", &use<AdController, &AdController::ShowNetwork1RewardVideo>);
        describeIdle(schema, {"ValidateNetwork1"});
    }

private:
    void WatchVideo() {
        if (AdManager::instance)
            AdManager::instance->ShowRewardVideoWithCallback({this, &MenuSample::onVideo});
    }

    void onVideo(bool rewarded) {
        // The callback also comes for a video that earned nothing, so the flag has to be tested
        // before coins are added.
        if (!rewarded) return;
        // The pop-up only announces this amount, so it has to be added here.
        AddCoins(videoCoins);
        CoinsAddedPopUp::instance->Open(videoCoins, AdManager::RewardDescType::WatchVideo);
    }
};

// The step between menu and upgrade. A press on a level only changes the scene; no level number is
// passed on, and the level shown later comes from InGameSample's own counter.
class LevelSelectionSample final : public SamplePage {
public:
    LevelSelectionSample() : SamplePage(PageType::LvlSelection) {}

    static void describe(Schema<LevelSelectionSample>& schema) {
        schema.inherit<SamplePage>()
            .field("instance", &instance)
            .operation("BackClick", &toMenu)
            .operation("LevelClick", &toUpgrade)
            .operation("WatchVideo", showCoinVideo);
    }

private:
    // SamplePage does its work in onStart and leaves onCreate alone, so this override takes
    // nothing away from it.
    void onCreate() override { instance = this; }

    static inline Ref<LevelSelectionSample> instance;
};

// The last page before the level. CarClick loads the level scene and passes on no choice of car.
class UpgradeSample final : public SamplePage {
public:
    UpgradeSample() : SamplePage(PageType::Upgrade) {}

    static void describe(Schema<UpgradeSample>& schema) {
        schema.inherit<SamplePage>()
            .field("instance", &instance)
            .operation("BackClick", &toLevelSelection)
            .operation("CarClick", &toLevel)
            .operation("WatchVideo", showCoinVideo);
    }

private:
    void onCreate() override { instance = this; }

    static inline Ref<UpgradeSample> instance;
};

const Registration<MenuSample> menu{"MenuSample"};
const Registration<LevelSelectionSample> levelSelection{"LevelSelectionSample"};
const Registration<UpgradeSample> upgrade{"UpgradeSample"};

}  // namespace
}  // namespace ridgerun

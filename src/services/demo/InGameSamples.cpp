// The demo game's level, which is won or lost at the press of a button, and its three pop-ups.
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/pages/PopUpPage.h"

namespace ridgerun {
namespace {

using PageType = AdManager::PageType;

// Without a hub the page's actions are skipped and the level still works.
void reportPage(PageType page, int level, int score) {
    if (AdManager::instance) AdManager::instance->RunActions(page, level, score);
}

// The level itself. One button opens the complete page; the other opens the offer that stands
// before the fail page.
class InGameSample final : public Behaviour {
public:
    static void describe(Schema<InGameSample>& schema);

    // Static, so the number outlives the scene: NextBtnClick raises it and reloads, and the new
    // level reads it in onStart.
    static inline PerLaunch<int> CurrentLvl;

private:
    // Both buttons stay locked until EnableBtns runs, three seconds after onStart, so no press can
    // end the level before then.
    void onCreate() override { LCBtn->interactable = LFBtn->interactable = false; }

    void onStart() override {
        LvlNo->text = fmt::format("Level{}", *CurrentLvl);
        reportPage(PageType::InGame, CurrentLvl, 0);
        after(3, &InGameSample::EnableBtns);
    }

    void EnableBtns() { LCBtn->interactable = LFBtn->interactable = true; }
    void LCClick();
    void LFClick();

    Ref<Text> LvlNo;
    Ref<Button> LCBtn;
    Ref<Button> LFBtn;
};

/// A page that ends the level: it can be played again, and closing leads to the demo's menu.
template <class Page>
class ResultSample : public SinglePopUp<Page> {
public:
    // The page is not hidden first, as the scene it belongs to is replaced.
    void Close() override { scene::load("MenuSample"); }
    // Loads the running scene by its own name, so the level starts over with whatever CurrentLvl
    // holds at that moment.
    void RetryBtnClick() { scene::load(scene::name()); }
};

// The page of a won level. Its reward is a number on the page only: neither the wallet nor the
// demo's stored counter is touched here.
class LevelCompleteSample final : public ResultSample<LevelCompleteSample> {
public:
    static void describe(Schema<LevelCompleteSample>& schema);

    void Open() {
        show();
        // The text is written at each opening, because LvlCompleteCoins may come from the scene's
        // data or from an earlier doubling.
        showReward();
        reportPage(PageType::LC, InGameSample::CurrentLvl, score);
    }

private:
    // The hub's two strips outlast this scene, so the page that opens them takes them away again.
    void promote() {
        if (AdManager::instance) AdManager::instance->ShowLCMoreGames();
    }
    void offerFollow() {
        if (AdManager::instance) AdManager::instance->ShowSocialBtns();
    }
    void onDisable() override {
        // Both strips are hidden without asking which of them was opened, so a page that goes away
        // before promote or offerFollow has run takes the same path.
        if (!AdManager::instance) return;
        AdManager::instance->HideLCMoreGames();
        AdManager::instance->HideSocialBtns();
    }

    void NextBtnClick() {
        // The number must change before the reload, since the new scene reads it in onStart: from
        // level 3, the reload opens level 4.
        InGameSample::CurrentLvl += 1;
        RetryBtnClick();
    }

    void WatchVideoDoubleReward() {
        // Passing a callback brings the result back to this page; without one, the hub would hand
        // it to the CallbacksController. The hub drops the callback once it has used it, so each
        // press passes it again.
        if (AdManager::instance)
            AdManager::instance->ShowRewardVideoWithCallback({this, &LevelCompleteSample::onVideo});
    }

    void onVideo(bool rewarded) {
        if (!rewarded) return;
        // Doubles the coins without overflowing, by adding either the amount itself or what is
        // left up to the largest int, whichever is smaller. 1000 becomes 2000, while with a 32-bit
        // int 1500000000 gains only 647483647 and stops at 2147483647.
        LvlCompleteCoins += std::min(LvlCompleteCoins, std::numeric_limits<int>::max() - LvlCompleteCoins);
        showReward();
    }

    void showReward() { CoinsTxt->text = fmt::format("Reward:{}", LvlCompleteCoins); }

    Ref<Text> CoinsTxt;
    int LvlCompleteCoins = 1000;
    int score = 1000;
};

// The page of a lost level, opened by PreLFPage::Close once the offer is turned down. Retry and
// the way back to the menu come from ResultSample.
class LevelFailSample final : public ResultSample<LevelFailSample> {
public:
    static void describe(Schema<LevelFailSample>& schema);

    void Open() {
        show();
        reportPage(PageType::LF, InGameSample::CurrentLvl, 0);
    }
};

/// The offer to go on that comes before the fail page. Both ways to go on only hide it.
class PreLFPage final : public SinglePopUp<PreLFPage> {
public:
    static void describe(Schema<PreLFPage>& schema);

    void Open() {
        reportPage(PageType::PreLF, 1, 0);
        show();
        // The same page can be opened again after it was hidden, so its buttons and text are set
        // anew each time.
        ContinueBtn->setActive(false);
        WatchToContinueBtn->setActive(true);
        Desc->text = "You Crashed";
        popUp::springIn(CloseBtn, 0.5f);
    }

    // Closing turns the offer down and makes the loss final: this page goes away, then the fail
    // page opens. The two buttons call hide instead of Close, so they never lead there.
    void Close() override {
        hide();
        LevelFailSample::instance->Open();
    }

private:
    void WatchVideoBtnClick() { hide(); }
    void ContinueBtnClick() { hide(); }

    Ref<Object> CloseBtn;
    Ref<Text> Desc;
    Ref<Object> WatchToContinueBtn;
    Ref<Object> ContinueBtn;
};

// Defined down here because both functions need the page classes, which are complete only after
// InGameSample.
void InGameSample::LCClick() { LevelCompleteSample::instance->Open(); }
void InGameSample::LFClick() { PreLFPage::instance->Open(); }

void InGameSample::describe(Schema<InGameSample>& schema) {
    schema.field("CurrentLvl", &InGameSample::CurrentLvl)
        .field("LvlNo", &InGameSample::LvlNo)
        .field("LCBtn", &InGameSample::LCBtn)
        .field("LFBtn", &InGameSample::LFBtn)
        .operation("LCClick", &InGameSample::LCClick)
        .operation("LFClick", &InGameSample::LFClick)
        .operation("EnableBtns", &InGameSample::EnableBtns);
}

void LevelCompleteSample::describe(Schema<LevelCompleteSample>& schema) {
    // The schema inherits from PopUpPage directly, so what ResultSample adds has to be listed
    // here; that is why RetryBtnClick appears in this page and in the fail page.
    schema.inherit<PopUpPage>()
        .field("CoinsTxt", &LevelCompleteSample::CoinsTxt)
        .field("LvlCompleteCoins", &LevelCompleteSample::LvlCompleteCoins)
        .field("score", &LevelCompleteSample::score)
        .field("instance", &instance)
        .operation("Open", &LevelCompleteSample::Open)
        .operation("RetryBtnClick", &LevelCompleteSample::RetryBtnClick)
        .operation("promote", &LevelCompleteSample::promote)
        .operation("offerFollow", &LevelCompleteSample::offerFollow)
        .operation("NextBtnClick", &LevelCompleteSample::NextBtnClick)
        .operation("WatchVideoDoubleReward", &LevelCompleteSample::WatchVideoDoubleReward);
}

void LevelFailSample::describe(Schema<LevelFailSample>& schema) {
    schema.inherit<PopUpPage>()
        .field("instance", &instance)
        .operation("Open", &LevelFailSample::Open)
        .operation("RetryBtnClick", &LevelFailSample::RetryBtnClick);
}

void PreLFPage::describe(Schema<PreLFPage>& schema) {
    schema.inherit<PopUpPage>()
        .field("CloseBtn", &PreLFPage::CloseBtn)
        .field("Desc", &PreLFPage::Desc)
        .field("WatchToContinueBtn", &PreLFPage::WatchToContinueBtn)
        .field("ContinueBtn", &PreLFPage::ContinueBtn)
        .field("instance", &instance)
        .operation("Open", &PreLFPage::Open)
        .operation("WatchVideoBtnClick", &PreLFPage::WatchVideoBtnClick)
        .operation("ContinueBtnClick", &PreLFPage::ContinueBtnClick);
}

const Registration<InGameSample> level{"InGameSample"};
const Registration<LevelCompleteSample> complete{"LevelCompleteSample"};
const Registration<LevelFailSample> fail{"LevelFailSample"};
const Registration<PreLFPage> preFail{"PreLFPage"};

}  // namespace
}  // namespace ridgerun

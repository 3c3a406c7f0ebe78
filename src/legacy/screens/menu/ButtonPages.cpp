// The pages of the older menu whose buttons only lead to other pages.

#include "legacy/screens/OlderScreen.h"
#include "legacy/screens/TapPage.h"
#include "legacy/screens/menu/Menu_Pello.h"
#include "menus/older/Menu.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

using olderScreen::isHit;

/// The main page and the daily challenge's pop-up.
class MenuBtns final : public TapPage {
    // The pop-up's buttons are tested outside the check of `InMenuActive`, because opening the
    // pop-up goes through `MenuDown`, which lowers that flag.
    void BtnClicks(Vec2 position) override {
        if (Menu_Pello::InMenuActive) tapMainPage(position);
        if (isHit("dailypopupclose", position)) {
            Menu_Pello::DailychallangeDown();
            Menu_Pello::MenuUp();
        }
        if (isHit("DialychallengePlaylvlBtn", position)) {
            log::debug(" daily mode 1??");
            Menu::Isdialymode = true;
        }
    }

    static void tapMainPage(Vec2 position) {
        if (isHit("OptionBtn", position)) leaveFor(Menu_Pello::OptionsUp);
        if (isHit("PlaylvlBtn", position)) leaveFor(Menu_Pello::levelSelectionUp);
        if (isHit("UserlvlBtn", position)) leaveFor(Menu_Pello::userlvlUp);
        if (isHit("StoreBtn", position)) leaveFor(Menu_Pello::storePageUp);
        if (isHit("DialyChallengeBtn", position)) {
            // The flag is settled when the menu starts. Returning here leaves the main page where
            // it is.
            if (!Menu_Pello::canPlayChallenge) return log::debug("can't play Challange");
            leaveFor(Menu_Pello::DailychallangeUp);
        }
    }

    // `MenuDown` must come first: it parks the coin counter, and `storePageUp` then shows it
    // again. In the reverse order the store would open without its counter.
    static void leaveFor(void (*bringIn)()) {
        Menu_Pello::MenuDown();
        bringIn();
    }
};

/// The options page. Its buttons for achievements and the leaderboard lead nowhere.
class SettingsBtns final : public TapPage {
public:
    static void describe(Schema<SettingsBtns>& schema) { schema.operation("BtnClicksdown", &BtnClicksdown); }

private:
    void BtnClicks(Vec2 position) override { BtnClicksdown(position); }

    static void BtnClicksdown(Vec2 position) {
        // Presses arrive even while this page is away, so the flag has to filter them. It is read
        // once per press, before either button can change it.
        if (!Menu_Pello::InOptionsActive) return;
        if (isHit("SetOptionBtn", position)) {
            Menu_Pello::MenuUp();
            Menu_Pello::OptionsDown();
        }
        if (isHit("SettingsBtn", position)) {
            log::debug("this  is settings button");
            // Lowers `InOptionsActive`, so these buttons stay deaf until `OptionsUp` is called on
            // the way back from the settings.
            Menu_Pello::OptionsDown();
            Menu_Pello::settingsPageUp();
        }
    }
};

class SettingsPageNew final : public TapPage {
    void BtnClicks(Vec2 position) override {
        // This page has no active flag; only where its button stands decides whether a press
        // counts.
        if (!isHit("backSettingsPage", position)) return;
        // Also raises `InOptionsActive`, without which the options page would come back but ignore
        // presses.
        Menu_Pello::OptionsUp();
        Menu_Pello::settingsPageDown();
        log::debug("this is back btn store page");
    }
};

class storePageNew final : public TapPage {
    void BtnClicks(Vec2 position) override {
        if (!isHit("backStorePage", position)) return;
        // `MenuUp` shows the coin counter and `storePageDown` does not touch it, so it stays
        // visible from the store to the main page.
        Menu_Pello::MenuUp();
        Menu_Pello::storePageDown();
    }
};

const Registration<MenuBtns> mainPage{"MenuBtns"};
const Registration<SettingsBtns> optionsPage{"SettingsBtns"};
const Registration<SettingsPageNew> settingsPage{"SettingsPageNew"};
const Registration<storePageNew> storePage{"storePageNew"};

}  // namespace
}  // namespace ridgerun

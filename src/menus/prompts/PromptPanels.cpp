/*
 * Registers the menu's pop-ups and holds the few actions in which they differ from a plain
 * MenuPage. RateUs, ShareUs and ShareAndUnlock just close their page, while LikeUs stores a value.
 * oneTimeShare also sets the time scale, both when it is enabled and when it closes.
 */
#include "menus/prompts/PromptPanels.h"

#include "core/PlayerPrefManager.h"
#include "platform/scene/Describe.h"
#include "platform/time/Frame.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<RateUs_KN> rate{"RateUs_KN"};
const Registration<Share_KN> share{"Share_KN"};
const Registration<LikeUs_KN> like{"LikeUs_KN"};
const Registration<logInPage_KN> logIn{"logInPage_KN"};
const Registration<moreRacingGames_KN> moreGames{"moreRacingGames_KN"};
const Registration<Profile_KN> profile{"Profile_KN"};
const Registration<oneTimeShare> shareOnce{"oneTimeShare"};
}  // namespace

void RateUs_KN::describe(Schema<RateUs_KN>& schema) {
    schema.inherit<MenuPage>().operation("RateUs", &RateUs_KN::RateUs);
    // RateUs_KN declares no AssignText method; only the name and its string parameter are
    // described. Share_KN's AssignText does set a text.
    describeIdle<std::string>(schema, {"AssignText"});
}

void Share_KN::describe(Schema<Share_KN>& schema) {
    schema.inherit<MenuPage>()
        .field("dynmaicText", &Share_KN::dynmaicText)
        .operation("ShareUs", &Share_KN::ShareUs)
        .operation("AssignText", &Share_KN::AssignText);
}

void Share_KN::AssignText(const std::string& text) { dynmaicText->text = text; }

void LikeUs_KN::describe(Schema<LikeUs_KN>& schema) {
    schema.inherit<MenuPage>().operation("LikeUs", &LikeUs_KN::LikeUs);
}

// Records the like and does not call Close, unlike RateUs and ShareUs.
void LikeUs_KN::LikeUs() { PlayerPrefManager::setIntVal(PlayerPrefManager::liked, 1); }

void LoggedPanel::Open() {
    MenuPage::Open();
    log::debug(" open mgg ");
}

void moreRacingGames_KN::describe(Schema<moreRacingGames_KN>& schema) {
    schema.inherit<MenuPage>();
    describeIdle(schema, {"assignImages"});
    describeIdle<int>(schema, {"NavigateTo"});
}

void Profile_KN::describe(Schema<Profile_KN>& schema) {
    schema.inherit<MenuPage>();
    describeIdle(schema, {"checkConnection"});
}

void oneTimeShare::describe(Schema<oneTimeShare>& schema) {
    schema.inherit<MenuPage>().operation("ShareAndUnlock", &oneTimeShare::ShareAndUnlock);
}

void oneTimeShare::onEnable() {
    // Time is set running before the entry animations are started.
    frame::setTimeScale(1);
    slideIn(objectsType1, {-val, 0}, {.time = 0.5f});
    // The delay equals the length of the slide above, so the second group starts to grow as the
    // first arrives.
    growIn(objectsType2, {.time = 1, .delay = 0.5f, .stagger = 0.2f});
}

void oneTimeShare::Close() {
    MenuPage::Close();
    // Repeated here so that a scale changed while the page was open does not outlast it.
    frame::setTimeScale(1);
}

}  // namespace ridgerun

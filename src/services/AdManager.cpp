// The hub's start-up and page actions. Its ads are in ads/AdManagerAds.cpp, its prompts in
// social/AdManagerSocial.cpp.
#include "services/AdManager.h"

#include <algorithm>

#include "platform/app/Application.h"
#include "platform/net/Web.h"
#include "platform/render/Texture.h"
#include "platform/resources/Product.h"
#include "platform/scene/Describe.h"
#include "platform/scene/Scene.h"
#include "services/ServiceKeys.h"
#include "services/pages/MenuAdPage.h"
#include "services/pages/WelcomeGiftPage.h"
#include "services/promotion/LCMoreGames.h"
#include "services/promotion/WebViewController.h"
#include "services/social/PlayServicesController.h"

namespace ridgerun {
namespace {

const Registration<AdManager> registration{"AdManager"};

// Both the index that OpenMenuScene loads and the one that onSceneLoaded waits for, so the two
// must stay the same scene.
constexpr int menuScene = 1;
/// How long the menu waits for the menu ad's picture.
constexpr float longestMenuWait = 8;

constexpr std::string_view commonFile = "allcomman.xml";
/// By `GameCategory`.
constexpr std::array categoryFiles{"Driving.xml", "Simulation.xml", "Action.xml", "Racing.xml",
                                   "Casual.xml",  "Tapping.xml",    "Match3.xml", "Innovative.xml"};

// Joins the product's configuration link and the file name with one slash, so the link itself must
// not end in a slash.
std::string configurationAddress(std::string_view file) {
    return fmt::format("{}/{}", product::value("links.configuration"), file);
}

}  // namespace

// The names in quotes are separate from the C++ members: renaming a member here does not change
// the name it is registered under.
void AdManager::describe(Schema<AdManager>& schema) {
    schema.field("Loading", &AdManager::Loading)
        .field("Game_Category", &AdManager::Game_Category)
        .field("WelcomeGiftReward", &AdManager::WelcomeGiftReward)
        .field("RewardToWatchAnotherVideo", &AdManager::RewardToWatchAnotherVideo)
        .field("menuAdDelay", &AdManager::menuAdDelay)
        .field("AllCommonUrl", &AdManager::AllCommonUrl)
        .field("MenuAdUrl", &AdManager::MenuAdUrl)
        .field("RatingPopInLevels", &AdManager::RatingPopInLevels)
        .field("SharingPopInLevels", &AdManager::SharingPopInLevels)
        .field("RateCoins", &AdManager::RateCoins)
        .field("ShareCoins", &AdManager::ShareCoins)
        .field("RateDesc", &AdManager::RateDesc)
        .field("ShareDesc", &AdManager::ShareDesc)
        .field("ShareUrl", &AdManager::ShareUrl)
        .field("AdInPages", &AdManager::AdInPages)
        .field("RotationAdsList", &AdManager::RotationAdsList)
        .field("RotationVideoAdsList", &AdManager::RotationVideoAdsList)
        .field("AdDelay", &AdManager::AdDelay)
        .field("LsAdDelay", &AdManager::LsAdDelay)
        .field("UpgradeAdDelay", &AdManager::UpgradeAdDelay)
        .field("LcAdDelay", &AdManager::LcAdDelay)
        .field("LfAdDelay", &AdManager::LfAdDelay)
        .field("PreLfAdDelay", &AdManager::PreLfAdDelay)
        .field("MenuAdImgLink", &AdManager::MenuAdImgLink)
        .field("MenuAdLinkTo", &AdManager::MenuAdLinkTo)
        .field("MgLink", &AdManager::MgLink)
        .field("ExitLink", &AdManager::ExitLink)
        .field("MgImgLinkList", &AdManager::MgImgLinkList)
        .field("MgLinkToList", &AdManager::MgLinkToList)
        .field("IsMenuLoaded", &AdManager::IsMenuLoaded)
        .field("IsMenuAdOpened", &AdManager::IsMenuAdOpened)
        .field("LastAdShownTime", &AdManager::LastAdShownTime)
        .field("VideoRewardCoins", &AdManager::VideoRewardCoins)
        .field("VideoRewardType", &AdManager::VideoRewardType)
        .field("SessionCount", &AdManager::SessionCount)
        .field("AdIndexAtRAdsList", &AdManager::AdIndexAtRAdsList)
        .field("AdIndexAtVideoRAdsList", &AdManager::AdIndexAtVideoRAdsList)
        .field("instance", &instance)
        .field("menuAdImg", &AdManager::menuAdImg)
        .field("MgImgList", &AdManager::MgImgList)
        .field("PopUpDelayTime", &AdManager::PopUpDelayTime);
    schema.operation("isWifi_OR_Data_Availble", &AdManager::isWifi_OR_Data_Availble)
        .operation("LoadFirstScene", &AdManager::LoadFirstScene)
        .operation("OpenMenuScene", &AdManager::OpenMenuScene)
        .operation("GoToPush", &AdManager::GoToPush)
        .operation("RunActions", &AdManager::RunActions)
        .operation("CheckAndDisplayPopUp", &AdManager::CheckAndDisplayPopUp)
        .operation("ShowToast", &AdManager::ShowToast)
        .operation("SetInitialAdIndex", &AdManager::SetInitialAdIndex)
        .operation("setNextInterstitialAdIndex", &AdManager::setNextInterstitialAdIndex)
        .operation("setNextVideoAdIndex", &AdManager::setNextVideoAdIndex)
        .operation("RequestAd", &AdManager::RequestAd)
        .operation("RequestAdWithDelay", &AdManager::RequestAdWithDelay)
        .operation("ShowAd", &AdManager::ShowAd)
        .operation("RequestRewardVideo", &AdManager::RequestRewardVideo)
        .operation("ShowRewardVideo", &AdManager::ShowRewardVideo)
        .operation("VideoWatchedSuccessfully", &AdManager::VideoWatchedSuccessfully)
        .operation("ShowMoreGames", &AdManager::ShowMoreGames)
        .operation("ShowLCMoreGames", &AdManager::ShowLCMoreGames)
        .operation("HideLCMoreGames", &AdManager::HideLCMoreGames)
        .operation("SubmitScore", &AdManager::SubmitScore)
        .operation("UnlockAchievements", &AdManager::UnlockAchievements)
        .operation("ShowAchievements", &AdManager::ShowAchievements)
        .operation("ShowLeaderBoards", &AdManager::ShowLeaderBoards)
        .operation("ShowRatePopUp", &AdManager::ShowRatePopUp)
        .operation("ShowSharePopUp", &AdManager::ShowSharePopUp)
        .operation("ShowSocialBtns", &AdManager::ShowSocialBtns)
        .operation("HideSocialBtns", &AdManager::HideSocialBtns)
        .operation("FacebookShare", &AdManager::FacebookShare)
        .operation("ShareIT", &AdManager::ShareIT)
        .operation("FBLike", &AdManager::FBLike)
        .operation("YoutubeSubscribe", &AdManager::YoutubeSubscribe)
        .operation("TwitterFollow", &AdManager::TwitterFollow)
        .operation("InstagramFollow", &AdManager::InstagramFollow)
        .operation("AddCoinsWithDelay", &AdManager::AddCoinsWithDelay);
    // Shows only whether a reward callback is waiting, not the callback itself.
    describeReading(schema, "RewardSuccessEvent",
                    [](AdManager& hub) { return hub.RewardSuccessEvent.has_value(); });
}

bool AdManager::isWifi_OR_Data_Availble() { return web::isReachable(); }

// Takes a bare package id, which the market scheme turns into that app's page in the Android store
// app.
void AdManager::openStorePage(std::string_view packageId) {
    application::openLink(fmt::format("market://details?id={}", packageId));
}

void AdManager::onCreate() {
    instance = this;
    // Puts the last ad one full AdDelay before time zero. With the default of 90 this is -90, so
    // at game time 0 the least gap between ads has already gone by.
    LastAdShownTime = static_cast<float>(-AdDelay);
    // Only an empty address is filled in, so one that the scene has set is kept. The same holds
    // for ShareUrl below, but not for MenuAdUrl, which the category replaces.
    if (AllCommonUrl.empty()) AllCommonUrl = configurationAddress(commonFile);
    if (ShareUrl.empty()) ShareUrl = product::value("links.share");
    // The cast to an unsigned type makes one comparison enough: a negative category becomes a huge
    // number and fails it too. A category out of range leaves MenuAdUrl as it was. Racing is 3 and
    // takes "Racing.xml"; Other is 7 and takes the last file. The order of the files must
    // therefore follow the enum.
    if (const auto category = static_cast<std::size_t>(Game_Category); category < categoryFiles.size()) {
        MenuAdUrl = configurationAddress(categoryFiles[category]);
    }
}

void AdManager::onStart() {
    Loading->setActive(true);
    LoadFirstScene();
    // The count is read before it is raised, so SessionCount leaves out the present launch. With 4
    // stored, this launch sees 4 and the next one sees 5.
    SessionCount = SettingsStore::getInt(serviceKeys::sessionCount);
    SettingsStore::setInt(serviceKeys::sessionCount, SessionCount + 1);
    object().name = "AdManager";
    SetInitialAdIndex();
}

void AdManager::LoadFirstScene() {
    Loading->setActive(false);
    // The flag is set before the page opens, so the gift is offered once even if the game is
    // closed while the page is up. This branch does not set out for the menu; a later call finds
    // the flag set and takes the other branch.
    if (!SettingsStore::has(serviceKeys::welcomeGiftOffered.key)) {
        serviceKeys::welcomeGiftOffered.set();
        WelcomeGiftPage::instance->Open();
    } else if (!IsMenuLoaded) {
        Loading->setActive(true);
        // With the menu ad's picture already in hand there is nothing to wait for. Otherwise the
        // routine waits longestMenuWait, and another OpenMenuScene with a shorter wait can get
        // there first.
        run(OpenMenuScene(menuAdImg ? 0 : longestMenuWait, false));
    }
}

Routine AdManager::OpenMenuScene(float waitTime, bool IsFromXml) {
    co_await seconds(waitTime);
    log::debug("----- OpenMenuScene IsFromXml={} IsMenuLoaded={}", log::flag(IsFromXml),
               log::flag(IsMenuLoaded));
    // This test has to come after the wait, because several of these routines can be waiting at
    // once. If one waits 8 seconds and another 0, the second loads the menu and the first stops
    // here instead of loading it again over the player's head.
    if (IsMenuLoaded) co_return;
    scene::load(menuScene);
    IsMenuLoaded = true;
}

void AdManager::onSceneLoaded() {
    log::debug("----- OnSceneLoaded mode=Single");
    // Other scenes end here, so the loading screen comes down and the menu ad opens only once the
    // menu is there.
    if (scene::index() != menuScene) return;
    Loading->setActive(false);
    // The ad opens at most once a launch. If the picture has not arrived yet, IsMenuAdOpened stays
    // false, so a later return to the menu can still show the ad.
    if (isOn(AdSlot::menu) && menuAdImg && !IsMenuAdOpened) {
        MenuAdPage::instance->Open();
        IsMenuAdOpened = true;
    }
}

void AdManager::GoToPush() { scene::load("PushController"); }

// Pages that lead on to others request ads ahead of time, while pages with an ad of their own
// schedule it. An ad is requested only if a slot that may follow is on, but the rewarded video is
// requested regardless of the slots.
void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
    log::debug("----- RunActions pageType={}", toText(CurrentPage));
    switch (CurrentPage) {
    case PageType::Menu:
        PlayServicesController::instance->CheckAutoSignIn();
        // The menu has no interstitial to schedule here; this one is for the level selection and
        // upgrade pages.
        if (isOn(AdSlot::levelSelection) || isOn(AdSlot::upgrade)) RequestAd();
        RequestRewardVideo();
        break;
    case PageType::LvlSelection:
        RequestRewardVideo();
        scheduleAd(AdSlot::levelSelection, LsAdDelay);
        break;
    case PageType::Upgrade:
        RequestRewardVideo();
        scheduleAd(AdSlot::upgrade, LsAdDelay);
        break;
    case PageType::InGame:
        RequestRewardVideo();
        // Requested during play so that an ad can be ready when the level ends, whichever of the
        // three end pages opens.
        if (isOn(AdSlot::complete) || isOn(AdSlot::preFail) || isOn(AdSlot::fail)) RequestAd();
        break;
    case PageType::LC:
        // The result is not used: a scheduled prompt does not hold back the ad below. The two have
        // separate delays, PopUpDelayTime and LcAdDelay.
        CheckAndDisplayPopUp(LvlNo);
        scheduleAd(AdSlot::complete, LcAdDelay);
        UnlockAchievements(LvlNo);
        // A score of zero or less is not submitted, so a caller without a score can pass 0.
        if (score > 0) SubmitScore(score);
        break;
    case PageType::LF: scheduleAd(AdSlot::fail, LfAdDelay); break;
    case PageType::PreLF: scheduleAd(AdSlot::preFail, PreLfAdDelay); break;
    }
}

// A slot is on only when it holds its own number counted from 1. The complete page is slot 3 and
// needs a 4 there; a 1 or a 0 in that place turns it off. The default {1, 0, 0, 4, 0, 6} turns on
// the menu, complete and fail slots.
bool AdManager::isOn(AdSlot slot) const {
    const int index = static_cast<int>(slot);
    return AdInPages[index] == index + 1;
}

// The slot is tested when the page opens, not when the delay ends. ShowAd is not told the slot, so
// a configuration that arrives in between does not call off an ad already scheduled.
void AdManager::scheduleAd(AdSlot slot, float delay) {
    if (isOn(slot)) after(delay, &AdManager::ShowAd);
}

bool AdManager::CheckAndDisplayPopUp(int LvlNo) {
    const auto offer = [&](const std::vector<int>& levels, serviceKeys::Flag done,
                           void (AdManager::*show)()) {
        // A prompt needs a connection, a level on its list and an action not yet done. An empty
        // list turns the prompt off. The done flag is only read here, so a prompt that was
        // scheduled can be offered again at another listed level.
        if (!isWifi_OR_Data_Availble() || std::ranges::count(levels, LvlNo) == 0 || done.isSet())
            return false;
        after(PopUpDelayTime, show);
        return true;
    };
    // Rating goes first, and the short circuit keeps sharing from being scheduled on top of it. If
    // level 5 is on both lists, the player gets the rating prompt there until the rated flag is
    // set, and the sharing prompt after that.
    return offer(RatingPopInLevels, serviceKeys::rated, &AdManager::ShowRatePopUp) ||
           offer(SharingPopInLevels, serviceKeys::shared, &AdManager::ShowSharePopUp);
}

void AdManager::ShowToast(const std::string& msg) { WebViewController::instance->ShowToastMsg(msg); }

// These calls go straight to the shared page objects, which must exist by then.
void AdManager::ShowMoreGames() { WebViewController::instance->ShowMoreGames(); }
void AdManager::ShowLCMoreGames() { LCMoreGames::instance->Open(); }
void AdManager::HideLCMoreGames() { LCMoreGames::instance->Close(); }

}  // namespace ridgerun

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Texture;
namespace serviceKeys {
struct Flag;
}

/// The services hub: it hands over from the start scene to the menu, decides when ads and prompts show,
/// and is the rest of the game's way into the services kit. It lives for the whole launch, but a scene
/// that is loaded without the start scene before it has none, so test `instance` first.
class AdManager final : public Behaviour {
public:
    /// LC is the level-complete page, LF the level-fail page and PreLF the offer before it.
    enum class PageType { Menu, LvlSelection, Upgrade, InGame, LC, LF, PreLF };
    enum class RewardType { WelcomeGift, Coins, DoubleCoins, Resume, WatchVideoAgain };
    /// Chooses the coin pop-up's thank-you text.
    enum class RewardDescType { WelcomeGift, WatchVideo, Sharing, Rating, Notification, Other };
    enum class GameCategory { Driving, Simulation, Action, Racing, Casual, Tapping, Match3, Other };
    /// Told whether the video was watched to its reward. It is not called if no video could be shown.
    using RewardVideoCallback = Callback<bool>;

    static void describe(Schema<AdManager>& schema);
    static bool isWifi_OR_Data_Availble();
    static void openStorePage(std::string_view packageId);

    static inline Ref<AdManager> instance;

    // Start-up.

    /// Opens the welcome gift on the first launch, and otherwise sets out for the menu.
    void LoadFirstScene();
    /// Loads the menu after the wait, unless another of these has done so.
    Routine OpenMenuScene(float waitTime, bool IsFromXml);
    void GoToPush();

    // Pages.

    /// Every page calls this when it opens. Only `LC` uses the level (counted from 1) and the score.
    void RunActions(PageType CurrentPage, int LvlNo, int score);
    /// True if it scheduled the rate or the share prompt.
    bool CheckAndDisplayPopUp(int LvlNo);
    void ShowToast(const std::string& msg);

    // Ads.

    void SetInitialAdIndex();
    void setNextInterstitialAdIndex();
    void setNextVideoAdIndex();
    void RequestAd();
    void RequestAdWithDelay();
    void ShowAd();
    void RequestRewardVideo();
    void ShowRewardVideo(int coins, RewardType type);
    void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
    /// The adapter calls this at the end of every rewarded video, watched or not.
    void VideoWatchedSuccessfully(bool isRewarded);

    // Other games.

    void ShowMoreGames();
    void ShowLCMoreGames();
    void HideLCMoreGames();

    // Game services.

    void SubmitScore(int score);
    void UnlockAchievements(int level);
    void ShowAchievements();
    void ShowLeaderBoards();

    // Rating, sharing and following.

    void ShowRatePopUp();
    void ShowSharePopUp();
    void ShowSocialBtns();
    void HideSocialBtns();
    void FacebookShare(int rewardCoins);
    void ShareIT();
    void FBLike(int rewardCoins);
    void YoutubeSubscribe(int rewardCoins);
    void TwitterFollow(int rewardCoins);
    void InstagramFollow(int rewardCoins);
    /// Pays shortly after the tap, whatever the player does on the page that it opened. No coins, no pop-up.
    void payPromptReward(int coins, RewardDescType description);
    Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType description);

    // Set by the start scene.

    Ref<Object> Loading;
    GameCategory Game_Category = GameCategory::Driving;
    int WelcomeGiftReward = 0;
    int RewardToWatchAnotherVideo = 0;
    float menuAdDelay = 1;

    // Replaced by the remote configuration once it arrives. Delays are in seconds of game time.

    std::string AllCommonUrl;
    std::string MenuAdUrl;  ///< The category's file.
    std::vector<int> RatingPopInLevels;
    std::vector<int> SharingPopInLevels;
    int RateCoins = 0;
    int ShareCoins = 0;
    std::string RateDesc;
    std::string ShareDesc;
    std::string ShareUrl;
    /// Slot i is on when it holds i + 1: menu ad, level selection, upgrade, complete, pre-fail, fail.
    std::array<int, 6> AdInPages{1, 0, 0, 4, 0, 6};
    /// Network numbers; 0 is an empty slot.
    std::vector<int> RotationAdsList{1, 2, 3};
    std::vector<int> RotationVideoAdsList{1, 2, 3};
    int AdDelay = 90;     ///< The least time between two interstitials.
    float LsAdDelay = 0;  ///< For level selection and for the upgrade page too.
    float UpgradeAdDelay = 0;
    float LcAdDelay = 0;
    float LfAdDelay = 0;
    float PreLfAdDelay = 0;
    std::string MenuAdImgLink;
    std::string MenuAdLinkTo;
    std::shared_ptr<Texture> menuAdImg;
    std::string MgLink;  ///< "Mg" is "more games".
    std::string ExitLink;
    std::vector<std::string> MgImgLinkList;
    std::vector<std::string> MgLinkToList;
    std::vector<std::shared_ptr<Texture>> MgImgList;

    // This launch so far.

    bool IsMenuLoaded = false;
    bool IsMenuAdOpened = false;
    float LastAdShownTime = 0;
    int VideoRewardCoins = 0;
    RewardType VideoRewardType = RewardType::WelcomeGift;

private:
    /// The slots of `AdInPages`.
    enum class AdSlot { menu, levelSelection, upgrade, complete, preFail, fail };

    void onCreate() override;
    void onStart() override;
    void onSceneLoaded() override;

    bool isOn(AdSlot slot) const;
    void scheduleAd(AdSlot slot, float delay);
    float secondsUntilNextAd() const;
    void showNextVideo();
    void follow(std::string_view service, serviceKeys::Flag followed, int rewardCoins);

    int SessionCount = 0;  ///< Launches before this one.
    float PopUpDelayTime = 1;
    int AdIndexAtRAdsList = -1;
    int AdIndexAtVideoRAdsList = -1;
    std::optional<RewardVideoCallback> RewardSuccessEvent;
};

constexpr std::string_view namesOf(AdManager::PageType) {
    return "Menu LvlSelection Upgrade InGame LC LF PreLF";
}
constexpr std::string_view namesOf(AdManager::RewardType) {
    return "WelcomeGift Coins DoubleCoins Resume WatchVideoAgain";
}
constexpr std::string_view namesOf(AdManager::RewardDescType) {
    return "WelcomeGift WatchVideo Sharing Rating Notification Other";
}
constexpr std::string_view namesOf(AdManager::GameCategory) {
    return "Driving Simulation Action Racing Casual Tapping Match3 Other";
}

}  // namespace ridgerun

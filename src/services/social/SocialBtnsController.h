#pragma once

#include <array>

#include "services/AdManager.h"
#include "services/ServiceKeys.h"

namespace ridgerun {

class Text;

/// The follow strip. Each time it opens it shows one button: the next service that is not yet followed.
class SocialBtnsController final : public Behaviour {
public:
    static void describe(Schema<SocialBtnsController>& schema);

    static inline Ref<SocialBtnsController> instance;

    void Open();
    void Close() { object().setActive(false); }
    void GetBtnDisplay();

    void FacebookBtnClick() { follow(&AdManager::FBLike, FBRewardCoins); }
    void YoutubeBtnClick() { follow(&AdManager::YoutubeSubscribe, YoutubeRewardCoins); }
    void TwitterBtnClick() { follow(&AdManager::TwitterFollow, TwitterRewardCoins); }
    void InstagramBtnClick() { follow(&AdManager::InstagramFollow, InstagramRewardCoins); }

private:
    struct Service {
        Ref<Object> button;
        Ref<Text> coinsText;
        int coins;
        serviceKeys::Flag followed;
    };

    void onCreate() override;
    void onEnable() override;
    /// In the order in which they take turns.
    std::array<Service, 4> services() const;
    void follow(void (AdManager::*operation)(int), int coins);

    Ref<Object> FacebookBtn, YoutubeBtn, TwitterBtn, InstagramBtn;
    Ref<Text> FBCoinsTxt, YoutubeCoinsTxt, TwitterCoinsTxt, InstagramCoinsTxt;
    int FBRewardCoins = 0;
    int YoutubeRewardCoins = 0;
    int TwitterRewardCoins = 0;
    int InstagramRewardCoins = 0;
};

}  // namespace ridgerun

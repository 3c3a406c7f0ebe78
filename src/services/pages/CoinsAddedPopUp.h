#pragma once

#include "services/AdManager.h"
#include "services/pages/PopUpPage.h"

namespace ridgerun {

class Text;

/// Says what was just earned, and offers a video for some more. It adds no coins of its own but that video's.
class CoinsAddedPopUp final : public SinglePopUp<CoinsAddedPopUp> {
public:
    static void describe(Schema<CoinsAddedPopUp>& schema);

    void Open(int coins, AdManager::RewardDescType type);
    void WatchVideoClick();

private:
    void onSecondVideo(bool rewarded);

    Ref<Object> CloseBtn;
    Ref<Text> Desc;
    Ref<Text> RewardDesc;
};

}  // namespace ridgerun

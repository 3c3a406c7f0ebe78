#pragma once

#include "menus/level/LevelPage.h"

namespace ridgerun {

/// The result page of a finished level.
class LevelComplte_Kovrin final : public LevelPage {
public:
    static constexpr int dailyChallengeCoins = 1000;

    static void describe(Schema<LevelComplte_Kovrin>& schema);
    LevelComplte_Kovrin() : LevelPage(200) {}

    void RetryLevelEditor();
    void Shareit();
    void watchCoins();
    /// Stamps the badge onto the page.
    void Anim2();

private:
    void onEnable() override;
    void rewardDailyChallenge();

    Parts objectsType6;  ///< The parts of the badge.
    Ref<Object> dailyChallangeObject;
    Ref<Text> textToShow;
    std::vector<std::string> BadgeNames{"Good Job!", "Exciting Drive!", "You did it!"};
};

}  // namespace ridgerun

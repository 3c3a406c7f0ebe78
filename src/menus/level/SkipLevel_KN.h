#pragma once

#include "menus/level/LevelPage.h"

namespace ridgerun {

class Button;
class GameController;
class LevelComplte_Kovrin;
class Levelfail;

/// Offers to count a failed level as cleared, for coins.
class SkipLevel_KN final : public LevelPage {
public:
    static void describe(Schema<SkipLevel_KN>& schema);
    SkipLevel_KN() : LevelPage(100) {}

    /// Goes back to the fail page.
    void Close() override;
    /// Does nothing if the player cannot pay, or if there is nothing to skip to.
    void SkipLevel();
    /// False for the daily challenge, which unlocks nothing and pays only when it is ridden to the end: a
    /// skip would take the coins and give nothing.
    static bool isOffered();

private:
    void onEnable() override;

    Ref<LevelComplte_Kovrin> levelCompRef;
    Ref<Levelfail> _levelFailRef;
    Ref<GameController> gameControllerRef;
    Ref<Text> coinsHave;
    Ref<Button> skipButton;  ///< Greyed out when the player cannot pay.
    int coinsToSpend = 10000;
};

}  // namespace ridgerun

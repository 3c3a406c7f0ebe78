#pragma once

#include "menus/MenuPage.h"

namespace ridgerun {

class Daily_New;
class UpgradePage_Kovrin;

/// The page that offers one of world 1's middle levels, once a day.
class DailyChallangePage_KN final : public MenuPage {
public:
    static void describe(Schema<DailyChallangePage_KN>& schema);

    void Open() override;
    /// The play button. It starts the level at once.
    void OpenUpgrade();

    static inline PerLaunch<bool> isDailyChalLevelPlaying;

private:
    void onEnable() override;
    void onDisable() override;
    void CheckPosibility();

    Ref<UpgradePage_Kovrin> upgradeScriptRef;
    Ref<Daily_New> dailyTimerRef;
    Ref<Object> YesPop, NoPop;
    int dailyChalLevel = 0;
};

}  // namespace ridgerun

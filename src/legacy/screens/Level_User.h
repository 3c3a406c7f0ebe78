#pragma once

#include "legacy/screens/ResultScreen.h"

namespace ridgerun {

/// The result screen of a user level. In the daily mode it shows the time in place of the scores.
class Level_User final : public ResultScreen {
public:
    static void describe(Schema<Level_User>& schema);
    Level_User() : ResultScreen({.hasCreatenew = false}) {}

    /// 1 from a start in the normal mode until a button leads away. Only a start at 0 fits the textures.
    static inline PerLaunch<int> count;
    static inline PerLaunch<bool> Isdailychallenge{true};

private:
    void onStart() override;
    void startDailyMode();
    void startNormalMode();

    int levelScore() const override;
    int timeBonus() const override;
    void logScoring() const override;
    void replay() override;
    void onLeave() override { count = 0; }
    void draw(const GuiStyle& style) const override;

    Rect DailychallengeGui, TimeGui;
};

}  // namespace ridgerun

#pragma once

#include "menus/MenuPage.h"

namespace ridgerun {

class Graphic;
class ScrollBar;

/// One day's tile on the daily bonus page.
class dailyBonusObj_KN final : public Behaviour {
public:
    static void describe(Schema<dailyBonusObj_KN>& schema);

    Ref<Object> tick;
    Ref<Graphic> thisImg;
};

/// The daily bonus pop-up.
class DailyBonus_KN final : public MenuPage {
public:
    static void describe(Schema<DailyBonus_KN>& schema);
    void ClaimBonus();

    static inline PerLaunch<bool> dailyBonusOpened;  ///< It has been shown in this launch.

private:
    void onStart() override;
    void onEnable() override;

    Ref<ScrollBar> _scrollBar;  ///< Empty if all the tiles are in view.
    std::vector<Ref<dailyBonusObj_KN>> objects;
};

}  // namespace ridgerun

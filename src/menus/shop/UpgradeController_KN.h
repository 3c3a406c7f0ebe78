#pragma once

#include <array>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class BikeUpgrade_Menu;
class Text;
class UpgradePage_Kovrin;

/// The shop: five categories of fifteen items. Looking at an item that is owned equips it. What is owned
/// is stored; what is equipped lasts for the launch.
class UpgradeController_KN final : public Behaviour {
public:
    /// A pack is the bike and all three pieces of gear of one number.
    enum Category { bike, jersey, helmet, pants, pack };
    static constexpr int MaxBikes = 15;

    static void describe(Schema<UpgradeController_KN>& schema);

    /// "Bike", "Jersey", "Helmet", "Pants" or "Pack".
    void SelectCategory(const std::string& name);
    void NextItem() { run(changeItem(1)); }
    void PrevItem() { run(changeItem(-1)); }
    void chooseItem(int numb);

    /// Whether the item on show was locked. If it was and the coins suffice, this also buys it.
    bool isItemLocked();
    void BuyItemYes();
    /// Gives the category's second item away.
    void buy2ndBike() { unlock(2); }
    std::string getCurrentCategoryKey() const;

    static inline Ref<UpgradeController_KN> mee;
    Ref<BikeUpgrade_Menu> bikeUpgradeRef;

private:
    void onCreate() override { getLocksStatus(); }
    void onStart() override { mee = this; }
    void onEnable() override { isReady = true; }

    Routine changeItem(int step);
    void getLocksStatus();
    bool isLocked(int item) const;
    int priceOf(int item) const;
    void unlock(int item);
    void checkLokStatsAndShowPrices(int index);
    void UpdateOrgBikeVals();
    void CheckPNBtnsStatus();

    Ref<UpgradePage_Kovrin> upgradePageRef;
    std::array<Ref<Object>, 2> plyButtonsSkins;       ///< The Play button's looks: play, buy.
    std::array<Ref<Object>, pack + 1> categoryMarks;  ///< The current category's is shown.
    Ref<Text> itemPriceTxt2, _NameTxt, itemNumberTxt;
    Ref<Object> coinImg, bikeDetails, nxtBtn, PrevBtn;
    std::array<Ref<Text>, 3> specsArrayText;
    /// From 0 to 1, by item number; entry 0 is never shown.
    std::array<float, MaxBikes + 1> Power_num{}, Grip_num{}, Control_num{};

    static inline PerLaunch<std::vector<int>> itemsLocksStatus;  ///< Of the current category; 1 is locked.
    std::string currentSelection = "Pack";
    int currentCategoryIndex = pack;
    int currentItemSelectedIndex = 1;  ///< The item on show.
    int currentItem = 1;               ///< The pager's, which runs a moment ahead of it.
    bool isReady = true;
};

}  // namespace ridgerun

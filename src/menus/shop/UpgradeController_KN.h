#pragma once

#include <fmt/format.h>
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

    /// One category's prices, from item 1.
    struct PricesDetals {
        std::vector<int> price;

        friend std::string toText(const PricesDetals& prices) {
            return fmt::format("{}", fmt::join(prices.price, " "));
        }
    };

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
    void onCreate() override;
    void onStart() override { mee = this; }
    void onEnable() override { isReady = true; }

    Routine changeItem(int step);
    void AddPricesInfo();
    void getLocksStatus();
    bool isLocked(int item) const;
    int priceOf(int item) const;
    void unlock(int item);
    void checkLokStatsAndShowPrices(int index);
    void UpdateOrgBikeVals();
    void CheckPNBtnsStatus();
    /// Shows one figure of item `numm`: 0 its power, 1 its grip, 2 its control.
    void UpdateSpecs(int numm, int type);

    Ref<UpgradePage_Kovrin> upgradePageRef;
    std::array<Ref<Object>, 2> plyButtonsSkins;       ///< The Play button's looks: play, buy.
    Ref<Object> playButton;                           ///< The one of them that shows.
    std::array<Ref<Object>, pack + 1> categoryMarks;  ///< The current category's is shown.
    Ref<Text> itemPriceTxt2, _NameTxt, itemNumberTxt;
    Ref<Object> coinImg, bikeDetails, nxtBtn, PrevBtn;
    std::array<Ref<Text>, 3> specsArrayText;
    /// From 0 to 1, by item number; entry 0 is never shown.
    std::array<float, MaxBikes + 1> Power_num{}, Grip_num{}, Control_num{};

    std::array<std::string, pack + 1> selections{"Bike", "Jersey", "Helmet", "Pants", "Pack"};
    std::array<std::string, MaxBikes> names1{
        "1. Zedezere ZID",  "2. Hopper 500 XT",   "3. LT Bumbleray", "4. Trailblazer II",   "5. Thunderstorm",
        "6. Hazelslash",    "7. Blazebird",       "8. Tornado",      "9. Lightning Bolter", "10. Blizz Ride",
        "11. Thunder Rexo", "12. kinder RJ 3000", "13. Cascade LJ",  "14. Britly Grom",     "15. pilpit ZX"};
    // The prices of the five categories. What a table does not reach is free.
    std::vector<int> price1{0,      5000,   10000,  20000,  30000,  50000,  75000, 85000,
                            105000, 120000, 145000, 155000, 170000, 185000, 200000};
    std::vector<int> price2{0, 200, 400, 600, 700, 800, 900, 900, 1000, 1000};
    std::vector<int> price3{0, 100, 200, 250, 300, 300, 350, 400, 600, 650};
    std::vector<int> price4{0, 100, 200, 300, 400, 500, 550, 650, 700, 800};
    std::vector<int> price5 = price1;
    std::vector<PricesDetals> priceDetailsList;

    static inline PerLaunch<std::vector<int>> itemsLocksStatus;  ///< Of the current category; 1 is locked.
    std::string currentSelection = "Pack";
    int currentCategoryIndex = pack;
    int currentItemSelectedIndex = 1;  ///< The item on show.
    int currentItem = 1;               ///< The pager's, which runs a moment ahead of it.
    bool isReady = true;
};

}  // namespace ridgerun

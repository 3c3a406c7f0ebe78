/*
 * Runs the shop's item pager, its locks and prices, and the equipping of what is owned.
 * SelectCategory loads the lock table of one category and then chooses an item; NextItem and
 * PrevItem reach the same chooseItem after a short animation. chooseItem writes the number into
 * the showroom, which redraws, and then looks up the lock: an owned item is equipped, a locked one
 * gets a price. Buying clears the lock, stores the table and repeats that lookup, so the new item
 * is equipped at once.
 */
#include "menus/shop/UpgradeController_KN.h"

#include <algorithm>
#include <cmath>

#include "core/PlayerPrefManager.h"
#include "core/SoundManager.h"
#include "core/StoreManager.h"
#include "gameplay/bike/BikeUpgrade.h"
#include "menus/Menu_Kovrin.h"
#include "menus/shop/BikeUpgrade_Menu.h"
#include "menus/shop/UpgradePage_Kovrin.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<UpgradeController_KN> registration{"UpgradeController_KN"};

/// By category.
constexpr std::array lockKeys{PlayerPrefManager::bikesUnlocked, PlayerPrefManager::shirtsUnlocked,
                              PlayerPrefManager::helmetsUnlocked, PlayerPrefManager::pantsUnlocked,
                              PlayerPrefManager::totalPacksUnlocked};

/// Something that can be equipped, in the order of the first four categories.
struct Slot {
    // A pointer to member, so one loop can serve the bike and each piece of gear.
    int BikeUpgrade_Menu::*shown;
    // Refers to the value BikeUpgrade holds, so assigning through a slot changes what is equipped.
    PerLaunch<int>& equipped;
};

// The order has to follow Category, because slotsOf uses the category as an index.
constexpr std::array<Slot, 4> slots{{
    {&BikeUpgrade_Menu::current_bikeMenu, BikeUpgrade::current_bike},
    {&BikeUpgrade_Menu::current_jacketMenu, BikeUpgrade::current_jacket},
    {&BikeUpgrade_Menu::current_helmetMenu, BikeUpgrade::current_helmet},
    {&BikeUpgrade_Menu::current_pantMenu, BikeUpgrade::current_pant},
}};

// Category 2 yields the helmet slot alone, while pack yields all four, so choosing pack 6 sets
// bike, jersey, helmet and pants to 6. Other numbers make at() throw.
std::span<const Slot> slotsOf(int category) {
    return category == UpgradeController_KN::pack ? std::span<const Slot>{slots}
                                                  : std::span{&slots.at(category), 1};
}

// Unlocking writes 0, but any value other than 1 counts as owned.
constexpr int locked = 1;

}  // namespace

void UpgradeController_KN::describe(Schema<UpgradeController_KN>& schema) {
    schema.field("bikeUpgradeRef", &UpgradeController_KN::bikeUpgradeRef)
        .field("upgradePageRef", &UpgradeController_KN::upgradePageRef)
        .field("plyButtonsSkins", &UpgradeController_KN::plyButtonsSkins)
        .field("categoryMarks", &UpgradeController_KN::categoryMarks)
        .field("itemPriceTxt2", &UpgradeController_KN::itemPriceTxt2)
        .field("_NameTxt", &UpgradeController_KN::_NameTxt)
        .field("itemNumberTxt", &UpgradeController_KN::itemNumberTxt)
        .field("coinImg", &UpgradeController_KN::coinImg)
        .field("bikeDetails", &UpgradeController_KN::bikeDetails)
        .field("nxtBtn", &UpgradeController_KN::nxtBtn)
        .field("PrevBtn", &UpgradeController_KN::PrevBtn)
        .field("specsArrayText", &UpgradeController_KN::specsArrayText)
        .field("Power_num", &UpgradeController_KN::Power_num)
        .field("Grip_num", &UpgradeController_KN::Grip_num)
        .field("Control_num", &UpgradeController_KN::Control_num)
        .field("itemsLocksStatus", &UpgradeController_KN::itemsLocksStatus)
        .field("currentSelection", &UpgradeController_KN::currentSelection)
        .field("currentCategoryIndex", &UpgradeController_KN::currentCategoryIndex)
        .field("currentItemSelectedIndex", &UpgradeController_KN::currentItemSelectedIndex)
        .field("currentItem", &UpgradeController_KN::currentItem)
        .field("isReady", &UpgradeController_KN::isReady)
        .field("mee", &mee)
        .field("playButton", &UpgradeController_KN::playButton)
        .field("selections", &UpgradeController_KN::selections)
        .field("names1", &UpgradeController_KN::names1)
        .field("price1", &UpgradeController_KN::price1)
        .field("price2", &UpgradeController_KN::price2)
        .field("price3", &UpgradeController_KN::price3)
        .field("price4", &UpgradeController_KN::price4)
        .field("price5", &UpgradeController_KN::price5)
        .field("priceDetailsList", &UpgradeController_KN::priceDetailsList)
        .operation("SelectCategory", &UpgradeController_KN::SelectCategory)
        .operation("NextItem", &UpgradeController_KN::NextItem)
        .operation("PrevItem", &UpgradeController_KN::PrevItem)
        .operation("chooseItem", &UpgradeController_KN::chooseItem)
        .operation("isItemLocked", &UpgradeController_KN::isItemLocked)
        .operation("BuyItemYes", &UpgradeController_KN::BuyItemYes)
        .operation("buy2ndBike", &UpgradeController_KN::buy2ndBike)
        .operation("getCurrentCategoryKey", &UpgradeController_KN::getCurrentCategoryKey)
        .operation("AddPricesInfo", &UpgradeController_KN::AddPricesInfo)
        .operation("getLocksStatus", &UpgradeController_KN::getLocksStatus)
        .operation("checkLokStatsAndShowPrices", &UpgradeController_KN::checkLokStatsAndShowPrices)
        .operation("UpdateOrgBikeVals", &UpgradeController_KN::UpdateOrgBikeVals)
        .operation("CheckPNBtnsStatus", &UpgradeController_KN::CheckPNBtnsStatus)
        .operation("UpdateSpecs", &UpgradeController_KN::UpdateSpecs);
    describeIdle(schema, {"SetScrolValToStart", "updateTypeButtonSkins", "resetTypeBtnsState", "showBuyAlert",
                          "BuyItemNo", "openSharepop", "CloseSharepop", "ShareandgetCoins"});
    describeConstants(schema, {{"MaxBikes", MaxBikes}});
}

// priceOf and isLocked read what these two calls fill in, so both must have run before an item is
// chosen.
void UpgradeController_KN::onCreate() {
    AddPricesInfo();
    getLocksStatus();
}

void UpgradeController_KN::AddPricesInfo() {
    priceDetailsList = {{price1}, {price2}, {price3}, {price4}, {price5}};
    // Short tables are filled up with 0. The default jersey table has ten prices, so jerseys 11 to
    // 15 cost nothing, yet each stays locked until it is taken.
    for (PricesDetals& prices : priceDetailsList) prices.price.resize(MaxBikes + 1);
}

void UpgradeController_KN::SelectCategory(const std::string& name) {
    currentSelection = name;
    const auto shelf = std::ranges::find(selections, name);
    // An unknown name leaves the category as it was, although currentSelection has already
    // changed.
    if (shelf != selections.end()) currentCategoryIndex = static_cast<int>(shelf - selections.begin());
    upgradePageRef->moveCamTo(currentCategoryIndex);
    log::debug("currentSelection-----{}", name);

    bikeDetails->setActive(currentCategoryIndex == bike || currentCategoryIndex == pack);
    for (int category = bike; category <= pack; ++category)
        categoryMarks[category]->setActive(category == currentCategoryIndex);
    // There is one lock table for whichever category is current. It must be reloaded after the
    // index changes and before chooseItem, or the item would be judged by the previous category's
    // locks.
    getLocksStatus();
    // Play must never buy anything but what the page shows for sale.
    chooseItem((*bikeUpgradeRef).*slotsOf(currentCategoryIndex).front().shown);
}

Routine UpgradeController_KN::changeItem(int step) {
    if (!isReady) co_return;
    // Wraps at both ends: from 15 a step forward gives 30 % 15 + 1 = 1, and from 1 a step back
    // gives 14 % 15 + 1 = 15. Adding MaxBikes keeps the remainder from going negative.
    currentItem = (currentItem - 1 + step + MaxBikes) % MaxBikes + 1;
    // Cleared before the first wait, so further taps are ignored for about 1.25 seconds instead of
    // starting overlapping changes.
    isReady = false;
    upgradePageRef->AnimateBikeObject();
    if (SoundManager::obj) SoundManager::obj->PlaySource1Clip(SoundManager::itemSwitch, 0);
    // The item is swapped while the bike is turning. Until then currentItemSelectedIndex still
    // names the old item, and a purchase made in this gap applies to that one, which is the one on
    // show.
    co_await seconds(0.25f);
    chooseItem(currentItem);
    co_await seconds(1);
    isReady = true;
}

void UpgradeController_KN::chooseItem(int numb) {
    if (upgradePageRef) upgradePageRef->SetBikesRotation();
    // Brings any number into range, 0 to 1 and 20 to 15, before it is used as an index below.
    currentItem = currentItemSelectedIndex = std::clamp(numb, 1, MaxBikes);
    // Jerseys and pants take the number chosen as well, and not always 1, so a jersey or pants bought here is
    // the one shown on the rider and the one worn in the ride.
    for (const Slot& slot : slotsOf(currentCategoryIndex)) (*bikeUpgradeRef).*slot.shown = currentItem;
    // The name is that of the bike on show, also while gear is being chosen.
    _NameTxt->text = names1.at(bikeUpgradeRef->current_bikeMenu - 1);
    bikeUpgradeRef->UpdateBike();
    log::debug(" clicked on item{}", numb);
    // Must follow the loop above: for an owned item this copies the shown numbers into the
    // equipped ones, and would otherwise equip the item shown before.
    checkLokStatsAndShowPrices(currentItem);
    CheckPNBtnsStatus();
}

std::string UpgradeController_KN::getCurrentCategoryKey() const {
    const bool isCategory = currentCategoryIndex >= bike && currentCategoryIndex <= pack;
    return isCategory ? lockKeys[currentCategoryIndex] : "";
}

void UpgradeController_KN::getLocksStatus() {
    itemsLocksStatus = PlayerPrefManager::getIntArrayVal(getCurrentCategoryKey(), locked, MaxBikes);
    // What a damaged or short array no longer says is locked.
    if (std::ssize(*itemsLocksStatus) < MaxBikes) itemsLocksStatus->resize(MaxBikes, locked);
}

// Item 1 is owned whatever the stored table says, so there is something to equip in each category.
bool UpgradeController_KN::isLocked(int item) const {
    return item > 1 && itemsLocksStatus->at(item - 1) == locked;
}

int UpgradeController_KN::priceOf(int item) const {
    return priceDetailsList.at(currentCategoryIndex).price.at(item - 1);
}

void UpgradeController_KN::checkLokStatsAndShowPrices(int index) {
    const bool forSale = isLocked(index);
    // Before a race the button starts the race whatever is on show, so it must not offer to buy.
    const bool buys = forSale && !Menu_Kovrin::IsMultiPlayer;
    // The flag serves as the index: false picks the play look, true the buy look.
    playButton = plyButtonsSkins[buys];
    for (const auto& skin : plyButtonsSkins) skin->setActive(skin == playButton);
    // Follows the lock alone, so a locked item shows its price before a multiplayer race too, even
    // though the button keeps its play look.
    itemPriceTxt2->text = forSale ? toText(priceOf(index)) : "";
    coinImg->setActive(forSale);
    // A locked item is only displayed. What was equipped last stays equipped, and that is what a
    // multiplayer race started now will use.
    if (!forSale) UpdateOrgBikeVals();
}

void UpgradeController_KN::UpdateOrgBikeVals() {
    log::debug("  currentCategoryIndex in UpdateOrg BikeVals{}", currentCategoryIndex);
    for (const Slot& slot : slotsOf(currentCategoryIndex)) slot.equipped = (*bikeUpgradeRef).*slot.shown;
}

void UpgradeController_KN::CheckPNBtnsStatus() {
    currentItem = std::clamp(currentItem, 1, MaxBikes);
    // Both arrows stay on at items 1 and 15 because changeItem wraps around.
    nxtBtn->setActive(true);
    PrevBtn->setActive(true);
    log::debug("AA-----------A{}", currentItem);
    itemNumberTxt->text =
        fmt::format("{} {} / {}", selections.at(currentCategoryIndex), currentItem, MaxBikes);
    for (int type = 0; type < std::ssize(specsArrayText); ++type) UpdateSpecs(currentItem, type);
}

void UpgradeController_KN::UpdateSpecs(int numm, int type) {
    // Indexed by the item number itself, unlike prices and locks, which start at entry 0 for item
    // 1.
    const std::array figures{Power_num.at(numm), Grip_num.at(numm), Control_num.at(numm)};
    // A figure of 0.85 is written as 85; the g format leaves out trailing zeros.
    specsArrayText.at(type)->text = fmt::format("{:g}", figures.at(type) * 100);
}

// The answer describes the lock before the call. It is true after a successful purchase as well as
// when the coins fall short, so UpgradePage_Kovrin::GotoLevel stays on the page in both cases, and
// a second press starts the level once the item is owned.
bool UpgradeController_KN::isItemLocked() {
    if (!isLocked(currentItemSelectedIndex)) return false;
    const int price = priceOf(currentItemSelectedIndex);
    log::debug("{} : in lock {}", currentItemSelectedIndex, price);
    if (StoreManager::GetCoins() >= price) BuyItemYes();
    return true;
}

// Tests neither lock nor balance itself; isItemLocked does so before calling.
void UpgradeController_KN::BuyItemYes() {
    StoreManager::DeductCoins(priceOf(currentItemSelectedIndex));
    unlock(currentItemSelectedIndex);
}

// A gift of item 2 while item 6 is on show clears entry 1, then refreshes the page for item 6.
void UpgradeController_KN::unlock(int item) {
    itemsLocksStatus->at(item - 1) = 0;
    // Stores the whole table under the current category's key, so the table and
    // currentCategoryIndex must belong together here. Other categories are untouched: buying a
    // pack does not unlock its bike in the bike category.
    PlayerPrefManager::setIntArrayVal(getCurrentCategoryKey(), *itemsLocksStatus);
    log::debug("  aft Val{}", itemsLocksStatus->at(item - 1));
    // By the item on show, which a gift need not be: showing a locked one as owned would equip it.
    checkLokStatsAndShowPrices(currentItemSelectedIndex);
}

}  // namespace ridgerun

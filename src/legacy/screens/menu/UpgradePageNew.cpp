/*
 * Runs the five categories of the upgrade page from a table of names and an array of state that
 * share one index. A tap goes through BtnClicks to the pagers, which turn a category's strip, or
 * to a tab, where choose has show raise that category and lower the others. For categories other
 * than the bikes, choose also moves the bike details away and has Resetbutton run after a delay.
 * The remaining ways lead back to the level page or on to the loading scene.
 */
#include "core/loading.h"
#include "gameplay/run/LevelsManager.h"
#include "legacy/screens/OlderScreen.h"
#include "legacy/screens/TapPage.h"
#include "legacy/screens/menu/Menu_Pello.h"
#include "legacy/screens/menu/PagedStrip.h"
#include "menus/older/Menu.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

using olderScreen::isHit;
using olderScreen::named;

/// The names of one category's fields and buttons.
struct CategoryNames {
    std::string_view tab, strip, group, page;
    std::string_view pager;  ///< Follows "nextUpgrade" and "prevUpgrade".
};

// A row's position is its index in categories, so the bikes must stay first to match the constant
// `bikes`. The array, the schema and the loops take their size from this table.
constexpr CategoryNames categoryNames[]{
    {"chooseBike", "allBikesIn", "BikesAndBtns", "movingBikes", "Bike"},
    {"ChooseHelmat", "allHelmatsIn", "HelmatsAndBtns", "movingHelmat", "Helmat"},
    {"chooseJacket", "allJacketsIn", "JacketsAndBtns", "movingJacket", "Jacket"},
    {"choosePants", "allpantsIn", "PantsAndBtns", "movingPant", "Pant"},
    {"choosePacks", "allPacksIn", "PacksAndBtns", "movingTotalPack", "Packs"},
};
constexpr std::size_t categoryCount = std::size(categoryNames);
constexpr std::size_t bikes = 0;
constexpr int pageCount = 3;
constexpr float aboveTheScreen = 1.5f;

/// Works the tabs, the pagers and the way on and back of the older upgrade page. The items and their prices
/// are the shop's.
class UpgradePageNew final : public TapPage {
public:
    static void describe(Schema<UpgradePageNew>& schema);

private:
    struct Category {
        Ref<ScreenTexture> tab;
        Ref<Object> strip;
        Ref<Object> group;  ///< Holds its two pagers.
        int page = 1;
    };

    void onStart() override { show(bikes); }
    void BtnClicks(Vec2 position) override;

    static void goBack();
    static void play();
    void tapPagers(std::size_t index, Vec2 position);
    void choose(std::size_t index);
    void show(std::size_t index);
    void Resetbutton();

    std::array<Category, categoryCount> categories;
};

const Registration<UpgradePageNew> registration{"UpgradePageNew"};

void UpgradePageNew::describe(Schema<UpgradePageNew>& schema) {
    schema.inherit<TapPage>().operation("Resetbutton", &UpgradePageNew::Resetbutton);
    // A plain member pointer of the page can't reach into an element of the array, so the members
    // are offered as properties with a getter and a setter. For index 1, the tab goes by
    // "ChooseHelmat" and the page number by "movingHelmat".
    for (std::size_t i = 0; i < categoryCount; ++i) {
        // Value is deduced from the member pointer, which lets one lambda serve references and the
        // page number alike. The inner lambdas copy `i` and `member`, because they are called
        // after this loop has ended.
        const auto field = [&]<class Value>(std::string_view name, Value Category::*member) {
            schema.property(
                name, [=](UpgradePageNew& page) { return page.categories[i].*member; },
                [=](UpgradePageNew& page, Value value) { page.categories[i].*member = std::move(value); });
        };
        field(categoryNames[i].tab, &Category::tab);
        field(categoryNames[i].strip, &Category::strip);
        field(categoryNames[i].group, &Category::group);
        field(categoryNames[i].page, &Category::page);
    }
}

void UpgradePageNew::BtnClicks(Vec2 position) {
    if (isHit("backUpgradePage", position)) goBack();
    if (isHit("upgradePlay", position)) play();
    for (std::size_t i = 0; i < categoryCount; ++i) tapPagers(i, position);
    for (std::size_t i = 0; i < categoryCount; ++i) {
        if (categories[i].tab->hitTest(position)) choose(i);
    }
    for (int level = 1; level <= olderScreen::levelCount; ++level) {
        if (isHit(fmt::format("Level{}", level), position)) log::debug("this is level btn{}", level);
    }
}

void UpgradePageNew::goBack() {
    log::debug("this is back btn2222");
    Menu_Pello::levelSelectionUp();
    Menu_Pello::upgradePageDown();
    // Both groups wait 0.15 seconds, but "Buy" and "Cost" are gone after another 0.15, while these
    // two take 0.8.
    for (const auto* name : {"Bikedetails", "upgradePlay"})
        tween::moveTo(named(name), {.y = aboveTheScreen}, {.time = 0.8f, .delay = 0.15f});
    for (const auto* name : {"Buy", "Cost"})
        tween::moveTo(named(name), {.y = aboveTheScreen},
                      {.time = 0.15f, .delay = 0.15f, .ease = Ease::easeInExpo});
}

void UpgradePageNew::play() {
    loading::levelname = "LEVEL1";
    // The level to load is one less than the menu's number, so 1 becomes 0. It is set before the
    // scene is asked for.
    LevelsManager::levelToLoad = Menu::Levelnumber - 1;
    scene::load("Loading");
}

void UpgradePageNew::tapPagers(std::size_t index, Vec2 position) {
    Category& category = categories[index];
    const std::string_view pager = categoryNames[index].pager;
    // The name is put together from the table, as in "nextUpgradeHelmat". At the first and last
    // page turnStrip refuses and changes nothing, so its result isn't needed here.
    if (isHit(fmt::format("nextUpgrade{}", pager), position)) {
        if (index != bikes) log::debug("....................");
        turnStrip(category.strip, category.page, 1, pageCount);
    }
    if (isHit(fmt::format("prevUpgrade{}", pager), position))
        turnStrip(category.strip, category.page, -1, pageCount);
}

void UpgradePageNew::choose(std::size_t index) {
    log::debug("this is {}", index == bikes ? "choose bike" : categoryNames[index].tab);
    show(index);
    // The bikes keep their details, so the steps below are for the other categories.
    if (index == bikes) return;
    tween::moveTo(named("Bikedetails"), {.y = aboveTheScreen}, {.time = 0.5f, .delay = 0.75f});
    // Runs at 0.5 seconds, before the details start to move at 0.75.
    after(0.5f, &UpgradePageNew::Resetbutton);
}

// Sets all categories, so it needn't know which one was shown before. The chosen tab becomes
// opaque, with its strip at -0.404 and its pagers at -0.17; the others fade to 0.35 and drop to
// -0.7 and -0.6.
void UpgradePageNew::show(std::size_t index) {
    const tween::Options slide{.time = 0.5f, .delay = 0.05f, .local = true};
    for (const Category& category : categories) {
        // Compares addresses, which works because the loop takes its elements by reference; a copy
        // would never match.
        const bool shown = &category == &categories[index];
        tween::fadeTo(category.tab->object(), shown ? 1 : 0.35f, {.time = 0.5f, .ease = Ease::easeInExpo});
        tween::moveTo(category.strip, {.y = shown ? -0.404f : -0.7f}, slide);
        tween::moveTo(category.group, {.y = shown ? -0.17f : -0.6f}, slide);
    }
}

void UpgradePageNew::Resetbutton() {
    olderScreen::texture("Buy").texture = Texture::load("Available");
    olderScreen::text("Cost").text.clear();
}

}  // namespace
}  // namespace ridgerun

#include "menus/older/OlderGear.h"

#include <array>

#include "core/gameEnum.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun::olderGear {
namespace {

using Prices = std::array<int, itemCount>;

constexpr Prices bikecost{500, 15000, 25000, 40000, 50000, 100000, 120000, 180000, 200000};
constexpr Prices helmetcost{500, 200, 400, 600, 1000, 1200, 1500, 2200, 2800};
constexpr Prices jacketcost{500, 300, 500, 800, 1200, 1500, 1800, 3000, 4000};
constexpr Prices packcost{1000, 15600, 26000, 41600, 53000, 104000, 124000, 186000, 208000};
constexpr Prices trousercost = jacketcost;

struct Category {
    std::string_view name;
    std::string_view button;
    std::string_view key;
    Prices prices;
};

/// By `Gear`.
constexpr Category categories[]{
    {"Bike", "Bike", gameEnum::Bikesunlocked, bikecost},
    {"Helmet", "Helmet", gameEnum::Helmetsunlocked, helmetcost},
    {"Jersey", "Jacket", gameEnum::Jerseyunlocked, jacketcost},
    {"Pack", "Pack", gameEnum::Packsunlocked, packcost},
    {"Trouser", "Paint", gameEnum::Trouserunlocked, trousercost},
};

const Category& categoryOf(Gear gear) { return categories[static_cast<std::size_t>(gear)]; }
std::size_t slotOf(int number) { return static_cast<std::size_t>(number - 1); }

}  // namespace

std::string_view nameOf(Gear gear) { return categoryOf(gear).name; }

std::string buttonOf(Gear gear, int number) {
    return std::string{categoryOf(gear).button} + std::to_string(number);
}

int priceOf(Gear gear, int number) { return categoryOf(gear).prices.at(slotOf(number)); }

std::string unlockString(Gear gear) {
    std::string marks = SettingsStore::getString(categoryOf(gear).key);
    if (marks.size() < itemCount) marks.resize(itemCount, '0');
    return marks;
}

bool isOwned(Gear gear, int number) { return unlockString(gear).at(slotOf(number)) == '1'; }

void grant(Gear gear, int number) {
    std::string marks = unlockString(gear);
    marks.at(slotOf(number)) = '1';
    SettingsStore::setString(categoryOf(gear).key, marks);
}

void storeDefaults() {
    for (const Category& category : categories) {
        if (!SettingsStore::has(category.key)) SettingsStore::setString(category.key, "100000000");
    }
}

}  // namespace ridgerun::olderGear

/*
 * Looks up the older shop's goods and keeps what the player owns in the settings, as one string of
 * marks for each kind. The other functions find their names, keys and prices through `categoryOf`,
 * and a purchase is recorded by `grant`, which rewrites the whole string.
 */
#include "menus/older/OlderGear.h"

#include "core/gameEnum.h"
#include "menus/older/PriceInfo.h"
#include "platform/base/Log.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun::olderGear {
namespace {

// `name` and `button` can differ: a jersey is found by "Jersey", but its third button is
// "Jacket3".
struct Category {
    std::string_view name;
    std::string_view button;
    std::string_view key;
    PricesDetals prices;
};

/// By `Gear`.
constexpr Category categories[]{
    {"Bike", "Bike", gameEnum::Bikesunlocked, PriceInfo::bikecost},
    {"Helmet", "Helmet", gameEnum::Helmetsunlocked, PriceInfo::helmetcost},
    {"Jersey", "Jacket", gameEnum::Jerseyunlocked, PriceInfo::jacketcost},
    {"Pack", "Pack", gameEnum::Packsunlocked, PriceInfo::packcost},
    {"Trouser", "Paint", gameEnum::Trouserunlocked, PriceInfo::trousercost},
};

// The enum value is the index, so the table and `Gear` must keep the same order.
const Category& categoryOf(Gear gear) { return categories[static_cast<std::size_t>(gear)]; }
std::size_t slotOf(int number) { return static_cast<std::size_t>(number - 1); }

}  // namespace

std::string_view nameOf(Gear gear) { return categoryOf(gear).name; }

Gear kindNamed(std::string_view name) {
    for (const Gear gear : kinds) {
        if (nameOf(gear) == name) return gear;
    }
    throw Fault{"The older shop sells no \"{}\"", name};
}

std::string buttonOf(Gear gear, int number) {
    return std::string{categoryOf(gear).button} + std::to_string(number);
}

// Prices are indexed by the item number itself, while marks go through `slotOf`.
int priceOf(Gear gear, int number) { return categoryOf(gear).prices.at(static_cast<std::size_t>(number)); }

std::string unlockString(Gear gear) {
    std::string marks = SettingsStore::getString(categoryOf(gear).key);
    // A stored "101" reads as "101000000". The filled string is only returned; it is `grant` that
    // saves it.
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

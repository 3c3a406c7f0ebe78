#pragma once

#include <string>
#include <string_view>

namespace ridgerun {

/// What the older shop sells, in the order in which it tests its buttons.
enum class Gear { bike, helmet, jersey, pack, pants };

/// The older shop's catalogue, and what the player owns of it. Items count from 1.
namespace olderGear {

constexpr Gear kinds[]{Gear::bike, Gear::helmet, Gear::jersey, Gear::pack, Gear::pants};
constexpr int itemCount = 9;

std::string_view nameOf(Gear gear);
/// Throws a `Fault` if there is none.
Gear kindNamed(std::string_view name);
/// The name of the item's button.
std::string buttonOf(Gear gear, int number);
int priceOf(Gear gear, int number);

/// A character for each item, "1" if it is owned. One that was stored too short is filled up with locked
/// items.
std::string unlockString(Gear gear);
bool isOwned(Gear gear, int number);
void grant(Gear gear, int number);
/// Gives each kind that has no unlock string yet its first item.
void storeDefaults();

}  // namespace olderGear
}  // namespace ridgerun

/*
 * Fills in what OlderRecord leaves to its subclass: the constants, the look of locked entries, and
 * the hooks for picking, viewing and buying. The hooks log, and a picked level also brings in the
 * offer.
 */
#include "legacy/screens/menu/Menu_OLD.h"

#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {
const Registration<Menu_OLD> registration{"Menu_OLD"};
}

void Menu_OLD::describe(Schema<Menu_OLD>& schema) {
    schema.inherit<OlderRecord>();
    describeConstants(schema, {{"levelcount", 0}, {"camview", 1}});
}

Menu_OLD::Menu_OLD()
    : OlderRecord({.lockedLevelAlpha = 0.3f, .lockedItemAlpha = 0.3f, .picksLockedLevels = true}) {}

void Menu_OLD::onLevelPicked() {
    log::debug("this is level btn{}", *Levelnumber);
    bringInOffer(Ease::easeInExpo, 0.75f);
}

void Menu_OLD::onViewed(Gear gear, int number) {
    if (gear == Gear::helmet) log::debug("times{}", number);
    if (gear == Gear::pack) log::debug("{}", olderGear::unlockString(gear));
}

void Menu_OLD::onBought(Gear gear, int number) {
    // The first argument is printed twice: an unlock string S and number 2 give "S Snum 2".
    if (gear == Gear::pants) log::debug("{0} {0}num {1}", olderGear::unlockString(gear), number);
    log::debug("In {}", gear == Gear::bike ? "bike" : olderGear::nameOf(gear));
}

}  // namespace ridgerun

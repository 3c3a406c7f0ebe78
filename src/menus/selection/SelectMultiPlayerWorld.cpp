/*
 * Admits the player to a multiplayer world by coin balance alone. While enabled, the page listens
 * to the coin event so that its lock pictures follow the balance. A choice is tested against the
 * same thresholds, then left in two static variables that other menu classes read, before the
 * bound onAdmitted takes over.
 */
#include "menus/selection/SelectMultiPlayerWorld.h"

#include "core/StoreManager.h"
#include "menus/Menu_Kovrin.h"
#include "menus/selection/SelectWorld_KN.h"
#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {
const Registration<SelectMultiPlayerWorld> registration{"SelectMultiPlayerWorld"};
}

void SelectMultiPlayerWorld::describe(Schema<SelectMultiPlayerWorld>& schema) {
    schema.inherit<MenuPage>()
        .field("selectWorldRef", &SelectMultiPlayerWorld::selectWorldRef)
        .field("_profileRef", &SelectMultiPlayerWorld::_profileRef)
        .field("locks", &SelectMultiPlayerWorld::locks)
        .field("onAdmitted", &SelectMultiPlayerWorld::onAdmitted)
        .field("Instance", &Instance)
        .operation("SelectWorld", &SelectMultiPlayerWorld::SelectWorld)
        .operation("OpenWoldSelection", &SelectMultiPlayerWorld::OpenWoldSelection)
        .operation("ShowProfile", &SelectMultiPlayerWorld::ShowProfile);
    describeIdle(schema, {"GetFreeCash", "SetFreeCashProperties"});
    describeConstants(schema, {{"PayToPlay", PayToPlay}});
}

void SelectMultiPlayerWorld::onEnable() {
    StoreManager::coinsUpdatedEvent.add({this, &SelectMultiPlayerWorld::showLocks});
    // The event reports only changes from here on, so the present balance needs a first pass.
    showLocks();
}

void SelectMultiPlayerWorld::onDisable() {
    StoreManager::coinsUpdatedEvent.remove({this, &SelectMultiPlayerWorld::showLocks});
}

void SelectMultiPlayerWorld::showLocks() {
    // With 5000 coins the first two locks are hidden, since an exact match is enough, and the
    // 10000 one shows.
    for (std::size_t i = 0; i < locks.size(); ++i)
        locks[i]->setActive(StoreManager::GetCoins() < PayToPlay[i]);
}

void SelectMultiPlayerWorld::SelectWorld(int worldNo) {
    // World 4 is checked against entry 1, 5000 coins. A number outside 3 to 5 makes at() throw.
    if (StoreManager::GetCoins() < PayToPlay.at(worldNo - firstWorld)) return;
    Menu_Kovrin::IsMultiPlayer = true;
    SelectWorld_KN::selectedWorld = worldNo;
    onAdmitted();
}

void SelectMultiPlayerWorld::OpenWoldSelection() {
    Close();
    selectWorldRef->Open();
}

}  // namespace ridgerun

#pragma once

#include "platform/settings/SettingsStore.h"
#include "services/AdManager.h"
#include "support/Launch.h"

namespace ridgerun {

/// A device that has had its welcome gift.
class Services : public Launch {
protected:
    Services() { SettingsStore::setString("IsGotWelcomeGift", "true"); }

    /// Launches the game and, instead of the menu with its page action, opens an empty scene.
    void launch() {
        play("launch");
        hub().IsMenuLoaded = true;
        load("test/Empty");
        wait(0.5f);
    }

    static AdManager& hub() { return *AdManager::instance; }
    static int coins() { return SettingsStore::getInt("totalCoins_KN"); }
};

}  // namespace ridgerun

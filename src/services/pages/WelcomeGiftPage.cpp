#include "services/pages/WelcomeGiftPage.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "services/CallbacksController.h"
#include "services/ServiceKeys.h"

namespace ridgerun {
namespace {
const Registration<WelcomeGiftPage> registration{"WelcomeGiftPage"};
}

void WelcomeGiftPage::describe(Schema<WelcomeGiftPage>& schema) {
    schema.inherit<PopUpPage>()
        .field("ClaimBtn", &WelcomeGiftPage::ClaimBtn)
        .field("instance", &instance)
        .operation("Open", &WelcomeGiftPage::Open)
        .operation("claimBtnClick", &WelcomeGiftPage::claimBtnClick);
}

void WelcomeGiftPage::Open() {
    offeredWith = SettingsStore::news();
    show();
}

// A gift offered while the saved progress could not be read was offered from nothing. Once the file is read,
// the game goes on from it, and the file says whether the gift was offered before.
bool WelcomeGiftPage::isStillOffered() {
    if (SettingsStore::news() == offeredWith) return true;
    offeredWith = SettingsStore::news();
    if (serviceKeys::welcomeGiftOffered.isSet()) return false;
    serviceKeys::welcomeGiftOffered.set();
    return true;
}

void WelcomeGiftPage::onUpdate() {
    if (!isStillOffered()) Close();
}

void WelcomeGiftPage::Close() {
    hide();
    AdManager::instance->LoadFirstScene();
}

void WelcomeGiftPage::claimBtnClick() {
    if (!isStillOffered()) return Close();
    CallbacksController::instance->AddCoins(AdManager::instance->WelcomeGiftReward,
                                            AdManager::RewardDescType::WelcomeGift,
                                            AdManager::RewardType::WelcomeGift);
    ClaimBtn->interactable = false;
    Close();
}

}  // namespace ridgerun

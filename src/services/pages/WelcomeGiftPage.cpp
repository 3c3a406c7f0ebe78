#include "services/pages/WelcomeGiftPage.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "services/CallbacksController.h"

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

void WelcomeGiftPage::Close() {
    hide();
    AdManager::instance->LoadFirstScene();
}

void WelcomeGiftPage::claimBtnClick() {
    CallbacksController::instance->AddCoins(AdManager::instance->WelcomeGiftReward,
                                            AdManager::RewardDescType::WelcomeGift,
                                            AdManager::RewardType::WelcomeGift);
    ClaimBtn->interactable = false;
    Close();
}

}  // namespace ridgerun

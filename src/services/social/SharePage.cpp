/*
 * Opens a pop-up that shares the game's link through the hub and pays for it.
 */
#include "services/social/SharePage.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/ServiceKeys.h"

namespace ridgerun {
namespace {
const Registration<SharePage> registration{"SharePage"};
}

void SharePage::describe(Schema<SharePage>& schema) {
    schema.inherit<PopUpPage>()
        .field("CloseBtn", &SharePage::CloseBtn)
        .field("Desc", &SharePage::Desc)
        .field("instance", &instance)
        .operation("Open", &SharePage::Open)
        .operation("ShareClick", &SharePage::ShareClick);
}

void SharePage::Open() {
    show();
    // An empty text from the hub leaves the scene's own in place.
    if (const std::string& text = AdManager::instance->ShareDesc; !text.empty()) Desc->text = text;
    // Growing takes the default 0.5 seconds, so the button is complete after 3.
    popUp::springIn(CloseBtn, 2.5f);
}

void SharePage::ShareClick() {
    AdManager& hub = *AdManager::instance;
    serviceKeys::shared.set();
    // Zero keeps FacebookShare from paying, so that the next line is the only reward.
    hub.FacebookShare(0);
    hub.payPromptReward(hub.ShareCoins, AdManager::RewardDescType::Sharing);
    Close();
}

}  // namespace ridgerun

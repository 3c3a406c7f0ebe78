/*
 * Takes a star count and offers the store or a thank-you to match. Open clears the stars,
 * StarClick picks the button, and both buttons end in finish, which records the answer, tells the
 * listeners and closes the page.
 */
#include "services/social/RatePage.h"

#include "platform/resources/Product.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/ServiceKeys.h"

namespace ridgerun {
namespace {

const Registration<RatePage> registration{"RatePage"};

constexpr int fewestStarsForStore = 4;

}  // namespace

void RatePage::describe(Schema<RatePage>& schema) {
    schema.inherit<PopUpPage>()
        .field("FillStars", &RatePage::FillStars)
        .field("RateBtn", &RatePage::RateBtn)
        .field("ThankYouBtn", &RatePage::ThankYouBtn)
        .field("Desc", &RatePage::Desc)
        .field("instance", &instance)
        .operation("Open", &RatePage::Open)
        .operation("StarClick", &RatePage::StarClick)
        .operation("RateClick", &RatePage::RateClick)
        .operation("ThankYouClick", &RatePage::ThankYouClick);
}

void RatePage::Open() {
    show();
    // Zero stars hide both buttons, so a star must be tapped before the player can go on.
    StarClick(0);
    if (const std::string& text = AdManager::instance->RateDesc; !text.empty()) Desc->text = text;
}

void RatePage::StarClick(int count) {
    // A count of 3 fills the stars at 0, 1 and 2 and shows ThankYouBtn; a count of 4 shows RateBtn
    // instead.
    for (int i = 0; i < std::ssize(FillStars); ++i) FillStars[i]->setActive(i < count);
    RateBtn->setActive(count >= fewestStarsForStore);
    ThankYouBtn->setActive(count > 0 && count < fewestStarsForStore);
}

void RatePage::RateClick() {
    AdManager& hub = *AdManager::instance;
    AdManager::openStorePage(product::value("packageId"));
    // The hub runs the delayed payment, so it does not depend on this page, which is about to
    // hide.
    hub.payPromptReward(hub.RateCoins, AdManager::RewardDescType::Rating);
    finish();
}

void RatePage::ThankYouClick() { finish(); }

void RatePage::finish() {
    // Set before the event, so that a listener reading the flag already finds it set.
    serviceKeys::rated.set();
    RateSuccessCallBack.raise();
    Close();
}

}  // namespace ridgerun

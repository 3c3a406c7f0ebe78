/*
 * Shows the hub's picture over the menu after a delay, and opens its link when it is tapped. Open
 * only starts the timer; showMenuAd makes the page visible when it runs out. The picture arrives
 * separately, through SetMenuAdTexture, which copies nothing but the texture the hub holds at that
 * moment.
 */
#include "services/pages/MenuAdPage.h"

#include "platform/app/Application.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Picture.h"
#include "services/AdManager.h"
#include "services/pages/PopUpPage.h"

namespace ridgerun {
namespace {
const Registration<MenuAdPage> registration{"MenuAdPage"};
}

void MenuAdPage::describe(Schema<MenuAdPage>& schema) {
    schema.field("MenuAdImg", &MenuAdPage::MenuAdImg)
        .field("CloseBtn", &MenuAdPage::CloseBtn)
        .field("instance", &instance)
        .operation("Open", &MenuAdPage::Open)
        .operation("showMenuAd", &MenuAdPage::showMenuAd)
        .operation("Close", &MenuAdPage::Close)
        .operation("MenuAdClick", &MenuAdPage::MenuAdClick)
        .operation("SetMenuAdTexture", &MenuAdPage::SetMenuAdTexture);
}

void MenuAdPage::onCreate() {
    instance = this;
    // The page starts hidden, but stays reachable through `instance`, which is set first.
    Close();
}

void MenuAdPage::Open() { after(AdManager::instance->menuAdDelay, &MenuAdPage::showMenuAd); }

void MenuAdPage::showMenuAd() {
    object().setActive(true);
    tween::fadeTo(MenuAdImg->object(), 1, {.ease = Ease::linear, .realTime = true});
    // The close button stays hidden for 2.5 seconds and then takes 0.4 to grow, so it has its full
    // size 2.9 seconds after the page appears.
    popUp::springIn(CloseBtn, 2.5f, 0.4f);
}

void MenuAdPage::MenuAdClick() {
    const std::string& link = AdManager::instance->MenuAdLinkTo;
    log::debug("MenuAdLink={}", link);
    application::openLink(link);
    Close();
}

void MenuAdPage::SetMenuAdTexture() { MenuAdImg->texture = AdManager::instance->menuAdImg; }

}  // namespace ridgerun

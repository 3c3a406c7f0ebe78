/*
 * Carries the game's requests to the native plugin and receives the plugin's messages, with two
 * flags that record which web view is open. Showing a page raises its flag, and hiding it, from
 * either side, lowers it. The back button is decided by these flags alone, so a new way to open or
 * hide a view has to update them too.
 */
#include "services/promotion/WebViewController.h"

#include "platform/app/Application.h"
#include "platform/clients/Clients.h"
#include "platform/clients/NativePlugin.h"
#include "platform/resources/Product.h"
#include "platform/scene/Schema.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<WebViewController> registration{"WebViewController"};

NativePlugin& plugin() { return clients::get<NativePlugin>(); }

}  // namespace

void WebViewController::describe(Schema<WebViewController>& schema) {
    schema.field("showWebView", &WebViewController::showWebView)
        .field("showExitView", &WebViewController::showExitView)
        .field("instance", &instance)
        .operation("LoadDummyUrls", &WebViewController::LoadDummyUrls)
        .operation("ShowToastMsg", &WebViewController::ShowToastMsg)
        .operation("ShowMoreGames", &WebViewController::ShowMoreGames)
        .operation("BackPressedAction", &WebViewController::BackPressedAction)
        .operation("OpenLink", &WebViewController::OpenLink)
        .operation("ExitApp", &WebViewController::ExitApp)
        .operation("pluginHideWebView", &WebViewController::pluginHideWebView)
        .operation("SetToastObj", &WebViewController::SetToastObj);
}

void WebViewController::SetToastObj() { plugin().SetToastObj(); }

// The argument is ignored. Both links are read from the hub at this moment, so the hub must have
// them before the call.
void WebViewController::LoadDummyUrls(std::string_view) {
    plugin().LoadDummyExitView(AdManager::instance->ExitLink);
    plugin().LoadDummyMoreGamesView(AdManager::instance->MgLink);
}

void WebViewController::ShowToastMsg(const std::string& text) {
    log::debug("----------- callToShowToastMsg");
    plugin().ShowToastMessage(text);
}

void WebViewController::ShowMoreGames() {
    showWebView = true;
    plugin().showMoreGamesView(AdManager::instance->MgLink, product::value("packageId"));
}

void WebViewController::BackPressedAction() {
    // With nothing showing, the first press opens the exit page and raises showExitView; the
    // second finds the flag, hides the page and lowers it again.
    if (showWebView || showExitView) {
        plugin().hideWebView();
        (showWebView ? showWebView : showExitView) = false;
    } else {
        plugin().showExitView(AdManager::instance->ExitLink, product::value("packageId"));
        showExitView = true;
    }
}

void WebViewController::OpenLink(const std::string& packageId) {
    log::debug("---------- OpenLink={}", packageId);
    // This is a static function of the hub, so it needs no hub instance.
    AdManager::openStorePage(packageId);
}

void WebViewController::ExitApp() {
    log::debug("----------ExitApp---");
    application::quit();
}

void WebViewController::pluginHideWebView() {
    log::debug("---------- pluginHideWebView");
    // The message does not tell which view was hidden, so both flags are lowered. The next back
    // press then shows the exit page.
    showWebView = showExitView = false;
}

}  // namespace ridgerun

/*
 * Looks for the back key in each late update and gives one of three answers: it closes an open
 * question, hands the key to the web views, or opens the question. The flag isNativeExtiOpened
 * changes together with the page in ask and NoClick, and it decides what the next press does.
 */
#include "services/pages/ExitPopUp.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"
#include "services/AdManager.h"
#include "services/pages/PopUpPage.h"
#include "services/promotion/WebViewController.h"

namespace ridgerun {
namespace {
const Registration<ExitPopUp> registration{"ExitPopUp"};
}

void ExitPopUp::describe(Schema<ExitPopUp>& schema) {
    schema.field("ExitInNoNet", &ExitPopUp::ExitInNoNet)
        .field("PopUp", &ExitPopUp::PopUp)
        .field("YesBtn", &ExitPopUp::YesBtn)
        .field("NoBtn", &ExitPopUp::NoBtn)
        .field("isNativeExtiOpened", &ExitPopUp::isNativeExtiOpened)
        .field("savedNote", &ExitPopUp::savedNote)
        .field("unsavedNote", &ExitPopUp::unsavedNote)
        .field("instance", &instance)
        .operation("NoClick", &ExitPopUp::NoClick)
        .operation("YesClick", &ExitPopUp::YesClick);
}

void ExitPopUp::onCreate() {
    instance = this;
    ExitInNoNet->setActive(false);
}

void ExitPopUp::onLateUpdate() {
    if (!input::backPressed()) return;
    // Has to come before the other answers, or a second press would act on top of the open
    // question instead of closing it.
    if (isNativeExtiOpened) return NoClick();

    WebViewController& bridge = *WebViewController::instance;
    // Either of the bridge's flags is enough without a connection, so the key still reaches the
    // bridge offline.
    const bool webViewsWork =
        AdManager::isWifi_OR_Data_Availble() || bridge.showWebView || bridge.showExitView;
    if (webViewsWork && !AdManager::instance->ExitLink.empty()) return bridge.BackPressedAction();
    ask();
}

void ExitPopUp::ask() {
    // Asked at each opening, since saving may begin to fail during play. The notes are optional,
    // and at most one is shown.
    const bool isSaving = SettingsStore::trouble() == SettingsStore::Trouble::none;
    if (savedNote) savedNote->setActive(isSaving);
    if (unsavedNote) unsavedNote->setActive(!isSaving);
    ExitInNoNet->setActive(true);
    popUp::slideIn(PopUp);
    popUp::springIn(YesBtn, 0.4f);
    popUp::springIn(NoBtn, 0.5f);
    isNativeExtiOpened = true;
}

void ExitPopUp::NoClick() {
    ExitInNoNet->setActive(false);
    isNativeExtiOpened = false;
}

void ExitPopUp::YesClick() { application::quit(); }

}  // namespace ridgerun

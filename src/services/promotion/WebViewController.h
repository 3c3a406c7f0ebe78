#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The bridge to the native plugin, which keeps track of the web view that is showing.
class WebViewController final : public Behaviour {
public:
    static void describe(Schema<WebViewController>& schema);

    static inline Ref<WebViewController> instance;

    void SetToastObj();
    /// Has the exit page and the more-games page fetched ahead of time.
    void LoadDummyUrls(std::string_view = {});
    void ShowToastMsg(const std::string& text);
    void ShowMoreGames();
    /// Hides the web view that is showing, or else shows the exit page.
    void BackPressedAction();

    // The plugin sends these by name.

    void OpenLink(const std::string& packageId);
    void ExitApp();
    void pluginHideWebView();

    bool showWebView = false;  ///< The more-games page.
    bool showExitView = false;

private:
    void onCreate() override { instance = this; }
    void onStart() override { SetToastObj(); }
};

}  // namespace ridgerun

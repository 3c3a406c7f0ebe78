#pragma once

#include <string_view>

namespace ridgerun {

/// Toasts, web pages and sharing, as the host platform's plugin offers them and under its method names.
/// It answers by sending "OpenLink" (with a package id), "ExitApp" or "pluginHideWebView" to the game's
/// bridge object.
class NativePlugin {
public:
    virtual ~NativePlugin() = default;

    /// Tells the plugin that the bridge is there.
    virtual void SetToastObj() = 0;
    virtual void ShowToastMessage(std::string_view text) = 0;

    // These two fetch a page ahead of time without showing it.
    virtual void LoadDummyExitView(std::string_view link) = 0;
    virtual void LoadDummyMoreGamesView(std::string_view link) = 0;

    virtual void showExitView(std::string_view link, std::string_view packageId) = 0;
    virtual void showMoreGamesView(std::string_view link, std::string_view packageId) = 0;
    virtual void hideWebView() = 0;

    virtual void FBShare(std::string_view link) = 0;
    /// Shares the app itself. `occasion` is the game's own number for why.
    virtual void shareIt(int occasion) = 0;
};

}  // namespace ridgerun

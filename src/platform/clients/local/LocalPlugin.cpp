/*
 * Serves the plugin's calls with parts of the game's own interface: a Banner for toasts and a
 * PagePanel for pages of promoted games. Calls from the game go to those two parts, and the page's
 * buttons go the other way, as named messages sent to the bridge object. SetToastObj looks that
 * object up, so it has to run before a button is used.
 */
#include "platform/app/Application.h"
#include "platform/clients/NativePlugin.h"
#include "platform/clients/screens/Banner.h"
#include "platform/clients/screens/PagePanel.h"
#include "platform/resources/Product.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

/// The plugin inside the game's own window. Sharing copies the link.
class LocalPlugin final : public Behaviour, public NativePlugin {
public:
    static void describe(Schema<LocalPlugin>& schema) {
        schema.field("bridgeName", &LocalPlugin::bridgeName)
            .field("toast", &LocalPlugin::toast)
            .field("panel", &LocalPlugin::panel)
            .operation("openGame", &LocalPlugin::openGame)
            .operation("closePage", &LocalPlugin::closePage)
            .operation("quit", &LocalPlugin::quit);
    }

    // Despite its name this has nothing to do with the toast field: it finds the object that
    // receives the messages of openGame, closePage and quit.
    void SetToastObj() override { bridge = scene::find(bridgeName); }
    void ShowToastMessage(std::string_view text) override { toast->show(std::string{text}); }

    void LoadDummyExitView(std::string_view link) override { panel->preload(std::string{link}); }
    void LoadDummyMoreGamesView(std::string_view link) override { panel->preload(std::string{link}); }

    void showExitView(std::string_view link, std::string_view packageId) override {
        panel->show(std::string{link}, std::string{packageId}, true);
    }
    void showMoreGamesView(std::string_view link, std::string_view packageId) override {
        panel->show(std::string{link}, std::string{packageId}, false);
    }
    void hideWebView() override { panel->hide(); }

    void FBShare(std::string_view link) override {
        application::copyToClipboard(link);
        toast->show("Link copied. Paste it to a friend!");
    }
    void shareIt(int) override { FBShare(product::value("links.share")); }

private:
    // The page's buttons.

    void openGame(int tile) {
        // The panel answers with an empty id for a tile that shows no game, and then no message is
        // sent.
        if (const std::string package = panel->packageOn(tile); !package.empty())
            bridge->send("OpenLink", {package});
    }
    // Unlike hideWebView, which the game calls itself, this starts from a button, so the game has
    // to be told that the page has gone.
    void closePage() {
        panel->hide();
        bridge->send("pluginHideWebView");
    }
    void quit() { bridge->send("ExitApp"); }

    std::string bridgeName;
    Ref<Banner> toast;
    Ref<PagePanel> panel;
    Ref<Object> bridge;
};

const Registration<LocalPlugin> registration{"LocalPlugin"};

}  // namespace
}  // namespace ridgerun

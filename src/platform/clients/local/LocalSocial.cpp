/*
 * Plays the part of a social network with a flag in the settings and two dialogs. Logging in and
 * sharing both go through ask, which tells the game that it is covered, opens the dialog and
 * passes the answer on. Since ask calls the callback given to initialise, that method has to come
 * first. The login outlasts a launch; the initialised state does not.
 */
#include <fmt/format.h>

#include "platform/app/Application.h"
#include "platform/clients/SocialClient.h"
#include "platform/clients/screens/SystemDialog.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun {
namespace {

constexpr std::string_view loggedInKey = "device.social";

/// An account that exists on this device only. Sharing copies the link.
class LocalSocial final : public Behaviour, public SocialClient {
public:
    static void describe(Schema<LocalSocial>& schema) {
        schema.field("logInDialog", &LocalSocial::logInDialog)
            .field("shareDialog", &LocalSocial::shareDialog);
    }

    bool isInitialised() const override { return initialised; }

    void initialise(Callback<> onDone, Callback<bool> onCovered) override {
        covered = std::move(onCovered);
        after(0, [this, onDone] {
            initialised = true;
            onDone();
        });
    }

    void activateApp() override { log::debug("Social client: the app is active"); }

    // The presence of the key is what counts, not its value, so logOut removes the key instead of
    // storing 0.
    bool isLoggedIn() const override { return SettingsStore::has(loggedInKey); }

    void logIn(std::vector<std::string> permissions, Callback<std::optional<Account>> onResult) override {
        // The dialog's subject is the list of permissions, so "a" and "b" are shown as "a, b". The
        // lambda copies the permissions because the answer comes after logIn has returned.
        ask(*logInDialog, fmt::format("{}", fmt::join(permissions, ", ")), [=](bool accepted) {
            if (!accepted) return onResult(std::nullopt);
            SettingsStore::setInt(loggedInKey, 1);
            onResult(Account{"this-device", permissions});
        });
    }

    void logOut() override { SettingsStore::remove(loggedInKey); }

    void shareLink(std::string_view link, Callback<bool> onResult) override {
        // The link is copied into a string of its own, as the view may no longer be valid when the
        // player answers.
        ask(*shareDialog, std::string{link}, [onResult, text = std::string{link}](bool accepted) {
            if (accepted) application::copyToClipboard(text);
            onResult(accepted);
        });
    }

private:
    void ask(SystemDialog& dialog, std::string subject, const std::function<void(bool)>& onAnswer) {
        const auto onClosed = [this, onAnswer](bool accepted) {
            // The game is uncovered before the answer is handed on, so onAnswer already runs with
            // the game told that the dialog is over.
            covered(false);
            onAnswer(accepted);
        };
        covered(true);
        dialog.ask(std::move(subject), {this, onClosed});
    }

    Ref<SystemDialog> logInDialog;
    Ref<SystemDialog> shareDialog;
    Callback<bool> covered;
    bool initialised = false;
};

const Registration<LocalSocial> registration{"LocalSocial"};

}  // namespace
}  // namespace ridgerun

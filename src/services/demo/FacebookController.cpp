/*
 * Starts the social client if nothing has started it yet, then passes login, logout and sharing on
 * to it. Work that takes time ends in a callback bound to this object.
 */
#include "services/demo/FacebookController.h"

#include <fmt/format.h>

#include "platform/clients/Clients.h"
#include "platform/clients/SocialClient.h"
#include "platform/scene/Schema.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<FacebookController> registration{"FacebookController"};

SocialClient& social() { return clients::get<SocialClient>(); }

}  // namespace

void FacebookController::describe(Schema<FacebookController>& schema) {
    schema.field("perms", &FacebookController::perms)
        .field("instance", &instance)
        .operation("FBLogIn", &FacebookController::FBLogIn)
        .operation("FBLogOut", &FacebookController::FBLogOut)
        .operation("FBShare", &FacebookController::FBShare);
}

void FacebookController::onCreate() {
    instance = this;
    // The client can be running already when this object is created. It is then not initialised
    // again, so onInitialised will not be called and the activation has to happen here.
    if (social().isInitialised()) return social().activateApp();
    const auto onCovered = [](bool covered) {
        log::debug("Covered by a social dialog={}", log::flag(covered));
    };
    social().initialise({this, &FacebookController::onInitialised}, {this, onCovered});
}

void FacebookController::onInitialised() {
    // The callback by itself does not prove success, so the client's state decides whether it is
    // activated.
    if (!social().isInitialised()) return log::debug("The social client failed to initialise");
    social().activateApp();
}

void FacebookController::FBLogIn() {
    if (social().isLoggedIn()) return FBLogOut();
    const auto onResult = [](const std::optional<SocialClient::Account>& account) {
        // An empty account has to be ruled out before the lines below dereference it.
        if (!account) return log::debug("User cancelled login");
        log::debug("{}: {}", account->userId, fmt::join(account->permissions, ", "));
    };
    social().logIn(perms, {this, onResult});
}

void FacebookController::FBLogOut() { social().logOut(); }

void FacebookController::FBShare() {
    const auto onResult = [](bool shared) { log::debug("Link shared={}", log::flag(shared)); };
    // The link to share is kept in the hub, so without a hub the press does nothing and logs
    // nothing.
    if (AdManager::instance) social().shareLink(AdManager::instance->ShareUrl, {this, onResult});
}

}  // namespace ridgerun

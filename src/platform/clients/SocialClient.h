#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Callback.h"

namespace ridgerun {

/// A social network's own log-in and share dialogs.
class SocialClient {
public:
    struct Account {
        std::string userId;
        std::vector<std::string> permissions;
    };

    virtual ~SocialClient() = default;

    virtual bool isInitialised() const = 0;
    /// `onCovered` hears when one of the client's dialogs covers the game, and when it is gone again.
    virtual void initialise(Callback<> onDone, Callback<bool> onCovered) = 0;
    virtual void activateApp() = 0;

    virtual bool isLoggedIn() const = 0;
    /// The result is empty if the player cancels.
    virtual void logIn(std::vector<std::string> permissions, Callback<std::optional<Account>> onResult) = 0;
    virtual void logOut() = 0;
    virtual void shareLink(std::string_view link, Callback<bool> onResult) = 0;
};

}  // namespace ridgerun

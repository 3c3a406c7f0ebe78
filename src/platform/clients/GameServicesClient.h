#pragma once

#include <string_view>

#include "platform/scene/Callback.h"

namespace ridgerun {

/// The provider of sign-in, achievements and leaderboards. Each callback hears whether the request succeeded.
class GameServicesClient {
public:
    enum class SignIn {
        interactive,
        silent,  ///< Fails rather than ask the player.
    };

    virtual ~GameServicesClient() = default;

    /// `leaderboardId` names the board that `showLeaderboard` shows.
    virtual void activate(std::string_view leaderboardId) = 0;
    virtual void signIn(SignIn manner, Callback<bool> onResult) = 0;
    virtual bool isSignedIn() const = 0;

    virtual void showAchievements() = 0;
    virtual void showLeaderboard() = 0;
    virtual void reportProgress(std::string_view achievementId, int percent, Callback<bool> onResult) = 0;
    virtual void reportScore(int score, std::string_view leaderboardId, Callback<bool> onResult) = 0;
};

}  // namespace ridgerun

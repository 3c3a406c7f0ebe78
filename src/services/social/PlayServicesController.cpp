/*
 * Signs the player in to game services, opens their screens and reports scores and achievements.
 * onStart activates the provider and reads the achievement ids, which the reports depend on. Both
 * kinds of sign-in end in SignInCallback, which records a success for later launches. The sign-in
 * state is asked of the provider each time instead of being kept here, and a report made while
 * signed out is not queued.
 */
#include "services/social/PlayServicesController.h"

#include <algorithm>

#include "platform/clients/Clients.h"
#include "platform/clients/GameServicesClient.h"
#include "platform/resources/Product.h"
#include "platform/scene/Schema.h"
#include "services/ServiceKeys.h"

namespace ridgerun {
namespace {

const Registration<PlayServicesController> registration{"PlayServicesController"};

// Stored at a successful sign-in and not cleared here. It lets CheckAutoSignIn choose the silent
// way.
constexpr serviceKeys::Flag signedInBefore{"IsGoogleAuthenticate"};

GameServicesClient& provider() { return clients::get<GameServicesClient>(); }
std::string leaderboardId() { return product::value("gameServices.leaderboard"); }

}  // namespace

void PlayServicesController::describe(Schema<PlayServicesController>& schema) {
    schema.field("UnlockAchievementsInLvls", &PlayServicesController::UnlockAchievementsInLvls)
        .field("IsCheckedSignIn", &PlayServicesController::IsCheckedSignIn)
        .field("instance", &instance)
        .field("AchievementIds", &PlayServicesController::AchievementIds)
        .operation("CheckAutoSignIn", &PlayServicesController::CheckAutoSignIn)
        .operation("SignIn", &PlayServicesController::SignIn)
        .operation("ShowLeaderBoards", &PlayServicesController::ShowLeaderBoards)
        .operation("ShowAchievements", &PlayServicesController::ShowAchievements)
        .operation("Check_UnlockAchievement", &PlayServicesController::Check_UnlockAchievement)
        .operation("SubmitScoreToLB", &PlayServicesController::SubmitScoreToLB)
        .operation("SignInCallback", &PlayServicesController::SignInCallback);
}

void PlayServicesController::onStart() {
    provider().activate(leaderboardId());
    log::debug("Game services: signed in={}", log::flag(provider().isSignedIn()));
    // The ids are appended in the order of the product data. That order matters, because an id is
    // matched to a level by position.
    for (const Element& achievement : product::values().child("gameServices")->children) {
        AchievementIds.push_back(achievement.get("id"));
    }
}

void PlayServicesController::CheckAutoSignIn() {
    // The flag is raised before the sign-in is even started, so a second call returns at once,
    // also while the first is still waiting for its answer.
    if (std::exchange(IsCheckedSignIn, true)) return;
    if (!signedInBefore.isSet()) return SignIn();
    provider().signIn(GameServicesClient::SignIn::silent, {this, &PlayServicesController::SignInCallback});
}

void PlayServicesController::SignIn() {
    if (provider().isSignedIn()) return;
    provider().signIn(GameServicesClient::SignIn::interactive,
                      {this, &PlayServicesController::SignInCallback});
}

void PlayServicesController::SignInCallback(bool success) {
    // A failure leaves the flag as it was, so a player who signed in once is still tried silently
    // at the next launch.
    if (success) signedInBefore.set();
    log::debug("{}", success ? " Signed in!" : "(Zodovazezev) Sign-in failed...");
}

void PlayServicesController::ShowLeaderBoards() {
    if (provider().isSignedIn()) return provider().showLeaderboard();
    // The callback does not come back here, so the player has to ask for the leaderboard again
    // after signing in. ShowAchievements works the same way.
    SignIn();
    log::debug("Cannot show leaderboard: not authenticated");
}

void PlayServicesController::ShowAchievements() {
    if (provider().isSignedIn()) return provider().showAchievements();
    SignIn();
    log::debug("Cannot show Achievements, not logged in");
}

void PlayServicesController::Check_UnlockAchievement(int level) {
    // For the levels 5, 10 and 15, level 10 gives position 1. A level that is not listed gives the
    // size of the list, 3.
    const auto position =
        std::ranges::find(UnlockAchievementsInLvls, level) - UnlockAchievementsInLvls.begin();
    // The shorter list sets the limit. With three levels but two ids, position 2 has no
    // achievement and is dropped, and so is the 3 of an unlisted level.
    const auto achievements = std::min(std::ssize(UnlockAchievementsInLvls), std::ssize(AchievementIds));
    if (position >= achievements || !provider().isSignedIn()) return;
    const auto onResult = [](bool success) { log::debug("Achievement unlocked {}", log::flag(success)); };
    provider().reportProgress(AchievementIds[position], 100, {this, onResult});
}

void PlayServicesController::SubmitScoreToLB(int score) {
    if (!provider().isSignedIn()) return;
    const auto onResult = [](bool success) { log::debug("Score submitted to LB {}", log::flag(success)); };
    // The result is only logged; a failed report is not repeated.
    provider().reportScore(score, leaderboardId(), {this, onResult});
}

}  // namespace ridgerun

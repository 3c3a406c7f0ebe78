#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Sign-in, the ten level achievements and the leaderboard. Reports are dropped while nobody is signed in.
class PlayServicesController final : public Behaviour {
public:
    static void describe(Schema<PlayServicesController>& schema);

    static inline Ref<PlayServicesController> instance;

    /// Once a launch: silently for a player who has signed in before, and otherwise by asking.
    void CheckAutoSignIn();
    void SignIn();

    // While nobody is signed in, these two start a sign-in instead.
    void ShowLeaderBoards();
    void ShowAchievements();

    void Check_UnlockAchievement(int level);
    void SubmitScoreToLB(int score);

private:
    void onCreate() override { instance = this; }
    void onStart() override;
    void SignInCallback(bool success);

    std::vector<int> UnlockAchievementsInLvls;  ///< The level at position i unlocks achievement i.
    std::vector<std::string> AchievementIds;
    bool IsCheckedSignIn = false;
};

}  // namespace ridgerun

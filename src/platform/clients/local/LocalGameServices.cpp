/*
 * Keeps sign-in, achievements and leaderboards on the device, with SettingsStore holding what has
 * to outlast a launch. Reports count only once signIn has succeeded in this launch, and they write
 * straight to the settings. The two screens read the settings again whenever they open, so there
 * is no cached copy to keep in step. Results reach callers through after(0, ...) or from the
 * sign-in banner. The activate method picks the board that showLeaderboard opens, while
 * reportScore names its own.
 */
#include <algorithm>

#include "platform/clients/GameServicesClient.h"
#include "platform/clients/screens/Banner.h"
#include "platform/clients/screens/RecordsScreen.h"
#include "platform/resources/Product.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"
#include "platform/time/WallClock.h"

namespace ridgerun {
namespace {

constexpr std::string_view profileKey = "device.profile";
constexpr std::size_t leaderboardPlaces = 10;
constexpr int complete = 100;

std::string achievementKey(std::string_view id) { return fmt::format("device.achievement.{}", id); }
std::string leaderboardKey(std::string_view id) { return fmt::format("device.leaderboard.{}", id); }

// Returned by reference on purpose: reportProgress compares an iterator from one call with end()
// from another, which is valid only while both calls refer to the same vector.
const std::vector<Element>& achievements() { return product::values().child("gameServices")->children; }

struct Score {
    int points = 0;
    std::string date;
};

/// Stored best first, as "9000 2027-01-31,4500 2027-01-30".
std::vector<Score> loadScores(std::string_view leaderboardId) {
    std::vector<Score> scores;
    const std::string stored = SettingsStore::getString(leaderboardKey(leaderboardId));
    for (const auto item : strings::items(stored)) {
        const auto words = strings::words(item);
        // An item needs exactly two words, the first a number, or it is skipped: "9000 2027-01-31"
        // gives 9000 points, while "9000" alone gives nothing.
        const auto points = words.size() == 2 ? strings::toInt(words[0]) : std::nullopt;
        if (points) scores.push_back({*points, std::string{words[1]}});
    }
    return scores;
}

/// The board holds the best score of each day.
void addScore(std::string_view leaderboardId, int points) {
    const std::string now = wallClock::format(wallClock::now());
    // The date must hold no space, because a space separates points from date in the stored text
    // and loadScores drops items of three words.
    const std::string today = now.substr(0, now.find(' '));
    auto scores = loadScores(leaderboardId);
    if (const auto same = std::ranges::find(scores, today, &Score::date); same != scores.end()) {
        same->points = std::max(same->points, points);
    } else {
        scores.push_back({points, today});
    }
    // Sorting comes before the cut so that the lowest score is the one to fall off. With "9000
    // 2027-01-31,4500 2027-01-30" stored, 5000 points on 2027-02-01 land between the two. An
    // eleventh day pushes out the last place, which may be the new score itself. The sort is
    // stable, so a newly added day goes below older ones with equal points.
    std::ranges::stable_sort(scores, std::greater{}, &Score::points);
    scores.resize(std::min(scores.size(), leaderboardPlaces));

    std::string text;
    for (const Score& score : scores)
        text += fmt::format("{}{} {}", text.empty() ? "" : ",", score.points, score.date);
    SettingsStore::setString(leaderboardKey(leaderboardId), text);
}

/// One profile, kept in the settings. The achievements are those that product.xml lists.
class LocalGameServices final : public Behaviour, public GameServicesClient {
public:
    static void describe(Schema<LocalGameServices>& schema) {
        schema.field("signInBanner", &LocalGameServices::signInBanner)
            .field("unlockBanner", &LocalGameServices::unlockBanner)
            .field("achievementsScreen", &LocalGameServices::achievementsScreen)
            .field("leaderboardScreen", &LocalGameServices::leaderboardScreen);
    }

    void activate(std::string_view leaderboardId) override { shownLeaderboard = leaderboardId; }

    void signIn(SignIn manner, Callback<bool> onResult) override {
        // Holds its own copy of onResult, as the banner may answer long after signIn has returned.
        // A banner that times out, or that onSceneLoaded dismisses, also ends here with false.
        const auto finish = [this, onResult](bool success) {
            signedIn = success;
            if (success) SettingsStore::setInt(profileKey, 1);
            onResult(success);
        };
        const bool hasProfile = SettingsStore::has(profileKey);
        // A stored profile signs in without a question. A silent attempt never asks either: with
        // no profile it simply answers false.
        if (hasProfile || manner == SignIn::silent) return after(0, [=] { finish(hasProfile); });
        signInBanner->show("Keep your trophies and best scores?", {this, finish});
    }

    bool isSignedIn() const override { return signedIn; }

    void showAchievements() override {
        std::vector<RecordsScreen::Row> rows;
        for (const Element& achievement : achievements()) {
            const bool earned = SettingsStore::getInt(achievementKey(achievement.get("id"))) >= complete;
            rows.push_back({achievement.get("title"), achievement.get("goal"), earned});
        }
        const auto earned = std::ranges::count(rows, true, &RecordsScreen::Row::earned);
        achievementsScreen->show(rows, fmt::format("{} of {} unlocked", earned, rows.size()));
    }

    void showLeaderboard() override {
        std::vector<RecordsScreen::Row> rows;
        for (const Score& score : loadScores(shownLeaderboard)) {
            rows.push_back({toText(score.points), score.date, true});
        }
        leaderboardScreen->show(rows, rows.empty() ? "Finish a level to set a score" : "Your best days");
    }

    void reportProgress(std::string_view achievementId, int percent, Callback<bool> onResult) override {
        const auto found = std::ranges::find_if(achievements(), [&](const Element& achievement) {
            return achievement.get("id") == achievementId;
        });
        const bool accepted = signedIn && found != achievements().end();
        const std::string key = achievementKey(achievementId);
        // The percent is capped at 100 for the comparison, so stored progress only rises and an
        // unlock is announced once. From 60, a report of 100 is stored and shows the banner; a
        // second report of 100 fails 100 > 100 and does nothing.
        if (accepted && std::min(percent, complete) > SettingsStore::getInt(key)) {
            SettingsStore::setInt(key, percent);
            if (percent >= complete) unlockBanner->show(found->get("title"));
        }
        // Tells whether the report was acceptable, not whether it changed anything: a percent
        // below the stored one still answers true.
        after(0, [=] { onResult(accepted); });
    }

    void reportScore(int score, std::string_view leaderboardId, Callback<bool> onResult) override {
        if (signedIn) addScore(leaderboardId, score);
        // Copies signedIn now, so the answer matches what was done with the score even if the
        // sign-in state changes before the callback runs.
        after(0, [onResult, accepted = signedIn] { onResult(accepted); });
    }

private:
    /// The question belongs to the menu; it should not follow the player into a level.
    void onSceneLoaded() override { signInBanner->dismiss(); }

    Ref<Banner> signInBanner;
    Ref<Banner> unlockBanner;
    Ref<RecordsScreen> achievementsScreen;
    Ref<RecordsScreen> leaderboardScreen;
    std::string shownLeaderboard;
    // Starts false at each launch even when a profile is stored, so signIn has to run before
    // reports are accepted.
    bool signedIn = false;
};

const Registration<LocalGameServices> registration{"LocalGameServices"};

}  // namespace
}  // namespace ridgerun

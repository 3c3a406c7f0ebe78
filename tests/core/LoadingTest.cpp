/*
 * Takes the loading overlay and the older splash scene through real scene changes and checks what
 * the player sees meanwhile. The overlay's fixture builds it once, and its helper starts a load
 * and reads the progress line after each frame until the scene's name has changed. The race case
 * then shows that the cover can outlast that change.
 */
#include "core/loading.h"

#include "core/Premenu.h"

#include "platform/ui/Text.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

/// The overlay of the start scene, over the loads that follow it.
class LoadingOverlay : public Launch {
protected:
    LoadingOverlay() {
        build(R"(<object use="core/LoadingOverlay"/>)");
        frames(1);
    }

    static std::string progress() { return component<Text>("LoadingOverlay/Cover/Progress").text; }
    static bool covers() { return object("LoadingOverlay/Cover").isActive(); }

    /// The progress line in each frame until the scene has changed.
    std::vector<std::string> linesWhileLoading(std::string_view sceneName) {
        // The limit of ten frames ends a load that never arrives, so the test fails instead of
        // hanging.
        loading::LoadTheLevel(sceneName);
        std::vector<std::string> lines;
        while (scene::name() != sceneName && lines.size() < 10) {
            frames(1);
            lines.push_back(progress());
        }
        return lines;
    }
};

TEST_F(LoadingOverlay, CountsUpInPercentWhileTheSceneLoadsAndThenLetsItBeSeen) {
    const std::vector<std::string> lines = linesWhileLoading("2GlidmorMenu");
    ASSERT_GE(lines.size(), 2u);
    // The last line is left out, as it was read in the frame that brought the new scene and
    // already says 90%.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_THAT(lines[i], testing::MatchesRegex(R"(Loading\.\.  [0-9]+ %)"));
    EXPECT_EQ(lines.back(), "90%");
    EXPECT_FALSE(covers());
}

TEST_F(LoadingOverlay, StaysOverARaceUntilItsStartTakesItAway) {
    session.overlay(projectFile("tests/journeys/run/course"));
    play("set SelectWorld_KN.selectedWorld 3\nset Menu_Kovrin.IsMultiPlayer true");
    linesWhileLoading("1GamePlay");
    EXPECT_TRUE(covers());
    EXPECT_EQ(progress(), "90%");

    wait(3);
    EXPECT_FALSE(covers());
}

using OlderSplash = Launch;

TEST_F(OlderSplash, LeadsToTheOlderMenuUnlessAnUpdateHoldsItBack) {
    load("OlderSplash");
    wait(4.5f);
    EXPECT_EQ(scene::name(), "Menu");

    relaunch();
    Premenu::runWithOutStop = false;
    load("OlderSplash");
    wait(4.5f);
    EXPECT_EQ(scene::name(), "OlderSplash");
}

}  // namespace
}  // namespace ridgerun

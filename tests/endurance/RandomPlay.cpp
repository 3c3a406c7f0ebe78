/*
 * Plays random input in every scene outside scenes/test, as one test per scene, and checks that a
 * player can always go on. The scene files found on disk supply the parameters. A test sets up a
 * rich launch, goes to its scene, lets the monkey play in bouts, and after each bout wants either
 * an application that has quit or a control to tap.
 */
#include <gmock/gmock.h>

#include "driver/Script.h"
#include "driver/Session.h"
#include "endurance/Round.h"
#include "platform/input/Controls.h"
#include "platform/resources/Content.h"
#include "platform/scene/Scene.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

constexpr int boutSeconds = 30;

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const std::filesystem::path file : content::list("scenes", ".xml")) {
        if (file.parent_path() != "scenes/test") names.push_back(file.stem());
    }
    return names;
}

/// Splashes, videos and intros have nothing to tap for a while, but none of them for this long.
bool offersAControl(Session& session) {
    // Time passes a second at a time and stops at the first control, so a scene that has one
    // already costs no frames.
    for (int second = 0; second < 20 && controls::list().empty(); ++second)
        session.passFrames(frame::perSecond);
    return !controls::list().empty();
}

class RandomPlay : public testing::TestWithParam<std::string> {
protected:
    /// A well-off player with everything open, so that the monkey gets everywhere.
    static void arrive(Script& script) {
        for (const char* line :
             {"relaunch", "set setting:IsGotWelcomeGift true", "set setting:totalCoins_KN 90000",
              "set setting:levelsUnlocked_WA 15", "set setting:levelsUnlocked_WB 15", "launch",
              "until scene 2GlidmorMenu 20"}) {
            script.runLine(line);
        }
        script.runLine(GetParam() == "Start" ? "relaunch" : "wait 0.1");
        script.runLine("scene " + GetParam());
    }
};

TEST_P(RandomPlay, MeetsNoFaultAndNoDeadEnd) {
    constexpr int tenHours = 10 * 3600;
    constexpr int boutsPerVisit = 4;
    // The ten hours are shared among the scenes: with 50 of them, 36000 / 30 / 50 + 1 gives 25
    // bouts each. The 1 keeps the count above zero however many scenes there are.
    const int bouts = forThisRound(1, tenHours / boutSeconds / static_cast<int>(sceneNames().size()) + 1);
    const int seed = testing::UnitTest::GetInstance()->random_seed();
    Session session{{.seed = seed, .clock = wallClock::parse("2027-01-31 09:00:00")}};
    Script script{session, seed};

    arrive(script);
    // Noted before any play, so that a scene which never shows a control is not reported as stuck.
    const bool hasControls = offersAControl(session);
    for (int bout = 0; bout < bouts; ++bout) {
        if (bout % boutsPerVisit == 0 || application::hasQuit()) arrive(script);
        script.runLine(fmt::format("monkey {}", boutSeconds));
        EXPECT_TRUE(application::hasQuit() || !hasControls || offersAControl(session))
            << "stuck in " << scene::name() << ", bout " << bout;
    }
}

// The scene name becomes the test name, so it must be unique and hold only characters that
// GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::ValuesIn(sceneNames()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace ridgerun

/*
 * Asks the sound manager for clips and checks which clip is playing on the named sources, then how
 * muting and pausing carry over. Entering a scene is imitated by replacing the manager's object,
 * while a relaunch starts the game anew. The pause test listens to the actual output through a
 * loopback instead of asking for clip names.
 */
#include "core/SoundManager.h"

#include "core/MuteButtons.h"
#include "platform/audio/Audio.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

class Sound : public Launch {
protected:
    Sound() { enterScene(); }

    void enterScene() {
        // Only the root that holds the manager goes, so objects built beside it, such as the mute
        // buttons, live on into the next scene.
        if (SoundManager::obj) SoundManager::obj->object().root().destroy();
        frames(1);
        build(R"(<object use="core/SoundManager"/>)");
    }
};

TEST_F(Sound, PlaysClipsByNumberAndNothingForOtherNumbers) {
    SoundManager& sound = *SoundManager::obj;
    for (const int number : {-1, 3}) sound.PlaySource1Clip(number, 0);
    EXPECT_EQ(playing("Jingles"), "");

    const std::pair<int, const char*> effects[] = {
        {1, "crash"}, {4, "coin"}, {5, "savePoint"}, {6, "bomb"}, {7, "fire"}};
    for (const auto& [number, name] : effects) {
        sound.PlaySource2Clip(number, 0);
        EXPECT_EQ(playing("World"), fmt::format("ride/{}", name));
    }

    sound.playBikeSound(SoundManager::engineLoop, 0, true);
    wait(5);
    // Number 0 must not replace the engine loop, which is still running after five seconds.
    sound.PlaySource4Clip(0, 0);
    EXPECT_EQ(playing("Engine"), "engine/ride");
}

TEST_F(Sound, MutingLastsThroughScenesButNotThroughLaunches) {
    build(R"(<object name="Buttons"><Picture/><MuteMusic/><MuteSounds/></object>)");
    play("call MuteMusic.OnClick\ncall MuteSounds.OnClick");
    EXPECT_EQ(playing("Music"), "");

    enterScene();
    SoundManager::obj->PlaySource2Clip(SoundManager::coin, 0);
    EXPECT_EQ(playing("Music") + playing("World"), "");
    // The same call turns the music on again, as a click switches the flag over.
    play("call MuteMusic.OnClick");
    EXPECT_EQ(playing("Music"), "music/ride");

    relaunch();
    enterScene();
    SoundManager::obj->PlaySource2Clip(SoundManager::coin, 0);
    EXPECT_EQ(playing("World"), "ride/coin");
    EXPECT_FALSE(MuteSounds::IsMute);
}

TEST_F(Sound, EveryWayOutOfAPauseGivesTheSoundsBackWithTheMusicOff) {
    constexpr const char* editorPause =
        "scene LevelEditor\n until reachable:PauseButton true\n tap PauseButton";
    constexpr const char* olderPause = "scene LEVEL2\n wait 0.3\n tap Pause\n until timeScale 0 1.2";
    const struct {
        const char* pause;
        const char* leave;
    } ways[]{
        {editorPause, "tap PausePage/Continue"},
        {editorPause, "tap PausePage/Home\n until scene 2GlidmorMenu"},
        {olderPause, "tap Pausecontinue"},
        {olderPause, "tap Pausereplay"},
        {olderPause, "tap Pausehome\n until scene Menu"},
    };
    audio::openLoopback();
    play("set MuteMusic.IsMute true\n set SoundManager.ismutemusic true");
    for (const auto& way : ways) {
        play(fmt::format("{}\n wait 0.5\n {}\n wait 0.5", way.pause, way.leave));
        // With the music off, this coin is what the loopback should hear; silence would mean that
        // the pause still holds the sounds back.
        build(R"(<object><AudioSource clip="ride/coin" playOnStart="true"/></object>)");
        EXPECT_GT(loudness(), 0.01f) << way.pause << "\n" << way.leave;
    }
    play("expect MuteMusic.IsMute true\n expect MuteSounds.IsMute false");
}

}  // namespace
}  // namespace ridgerun

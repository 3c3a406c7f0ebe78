#include "core/SoundManager.h"

#include "core/MuteButtons.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

class Sound : public Launch {
protected:
    Sound() { enterScene(); }

    void enterScene() {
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
    play("call MuteMusic.OnClick");
    EXPECT_EQ(playing("Music"), "music/ride");

    relaunch();
    enterScene();
    SoundManager::obj->PlaySource2Clip(SoundManager::coin, 0);
    EXPECT_EQ(playing("World"), "ride/coin");
    EXPECT_FALSE(MuteSounds::IsMute);
}

}  // namespace
}  // namespace ridgerun

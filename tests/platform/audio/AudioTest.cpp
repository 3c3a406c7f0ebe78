/*
 * Checks sound by ear and by clock. Tests that listen open a loopback first and then measure the
 * mixed samples through `listen` and `loudness`, both of which move the game on by frames. Tests
 * of duration count the frames for which a source says that it is playing, which needs no device.
 * The last test reads the sound files themselves and looks at their levels and at the join between
 * end and start.
 */
#include "platform/audio/Audio.h"

#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Content.h"
#include "platform/time/Frame.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

// About three steps of a 16-bit sample, on a scale where full level is 1.
constexpr float silence = 1e-4f;

class Audio : public Launch {
protected:
    /// `ui/count` is a steady tone of 587 Hz, 0.35 s long with its tail.
    AudioSource& addTone() {
        return *build(R"(<object><AudioSource clip="ui/count"/></object>)").get<AudioSource>();
    }

    int framesPlaying(const AudioSource& source) {
        int count = 0;
        // The limit keeps a source that does not stop from hanging the test; it gives 1000
        // instead.
        for (; source.isPlaying() && count < 1000; ++count) frames(1);
        return count;
    }
};

TEST_F(Audio, VolumesMuteAndPitchAreHeard) {
    audio::openLoopback();
    AudioSource& tone = addTone();
    // The comma runs `play` first and returns the loudness, so each measurement starts the tone
    // afresh.
    const auto played = [&] { return tone.play(), loudness(); };
    const float full = played();
    EXPECT_GT(full, 0.05f);

    tone.volume = 0.5f;
    EXPECT_NEAR(played() / full, 0.5f, 0.02f);
    audio::setListenerVolume(0.5f);
    // The two volumes multiply: 0.5 for the source times 0.5 for the listener.
    EXPECT_NEAR(played() / full, 0.25f, 0.02f);
    tone.mute = true;
    EXPECT_LT(played(), silence);

    tone.mute = false;
    tone.pitch = 1.5f;
    tone.play();
    const std::vector<float> tenth = listen(6);
    int cycles = 0;
    // Each rise through zero is one cycle. Six frames are a tenth of a second, so 587 Hz at pitch
    // 1.5 should give about 88.
    for (std::size_t i = 1; i < tenth.size(); ++i) cycles += tenth[i - 1] < 0 && tenth[i] >= 0;
    EXPECT_NEAR(cycles, 587 * 1.5 / 10, 3);
}

TEST_F(Audio, ATuneIsStreamedWithoutAGapAndGoesRound) {
    audio::openLoopback();
    AudioSource& music =
        *build(R"(<object><AudioSource clip="music/menu" loop="true" playOnStart="true"/></object>)")
             .get<AudioSource>();
    const std::vector<std::int16_t> written = music.clip->readSamples();
    // Three seconds more than the clip lasts, so the recording runs over the join into the second
    // round.
    const std::vector<float> heard = listen(static_cast<int>((music.clip->seconds() + 3) * frame::perSecond));

    float worst = 0;
    for (std::size_t i = AudioClip::sampleRate; i < heard.size(); ++i) {
        // The clip interleaves two channels and the recording is compared with the first, hence `2
        // * i`; the remainder wraps at the loop. Sample is set against sample, so a gap would
        // shift everything after it.
        worst =
            std::max(worst, std::abs(heard[i] - static_cast<float>(written[2 * i % written.size()]) / 32768));
    }
    EXPECT_LT(worst, 0.01f);
}

TEST_F(Audio, ADelayedLoopIsHeardUntilItsSourceGoes) {
    audio::openLoopback();
    AudioSource& engine = addTone();
    engine.clip = AudioClip::load("engine/ride");
    engine.loop = true;
    engine.playAfter(0.5f);
    // Half a second is 30 frames, so 28 end just before the engine starts.
    EXPECT_LT(loudness(28), silence);
    listen(200);
    EXPECT_GT(loudness(), 0.01f);

    application::setPaused(true);
    EXPECT_LT(loudness(), silence);
    application::setPaused(false);
    EXPECT_GT(loudness(), 0.01f);

    engine.object().destroy();
    EXPECT_LT(loudness(), silence);
}

TEST_F(Audio, PlaysForTheSameFramesWithAndWithoutADevice) {
    AudioSource& tone = addTone();
    // With game time stopped the sounds must still run their course, as their length does not
    // depend on the time scale.
    frame::setTimeScale(0);
    // The pass without a device comes first, since the loopback stays open once it is opened.
    for (const bool device : {false, true}) {
        if (device) audio::openLoopback();
        tone.pitch = 2;
        tone.playAfter(0.5f);
        // The pitch shortens the clip but not the delay: 0.5 s is 30 frames, and 0.35 / 2 = 0.175
        // s is 10.5 frames, rounded up to 11.
        EXPECT_EQ(framesPlaying(tone), 30 + 11);

        tone.play();
        tone.playOnce(AudioClip::load("ride/coin"));
        tone.pitch = 0.7f;
        // At pitch 0.7 the tone alone would end after 0.5 s, or 30 frames. The coin played over it
        // lasts longer, and the source counts as playing until both are done.
        EXPECT_EQ(framesPlaying(tone), 69);
    }

    tone.setEnabled(false);
    tone.play();
    EXPECT_FALSE(tone.isPlaying());
}

TEST_F(Audio, NoSoundClipsAndNoneClicksWhereItEndsOrLoops) {
    const std::vector<std::string> files = content::list("sounds", ".wav");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const AudioClip clip{file, *content::locate(file)};
        const std::vector<std::int16_t> samples = clip.readSamples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The louder of the two extremes must be neither faint nor close to the 16-bit limit of
        // 32767. Negating happens in `int`, so even -32768 has a positive counterpart.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(30000)))
            << file;

        // The step from the last sample to the first is no steeper than the steps just before and after it.
        constexpr std::size_t neighbourhood = 200;
        // Compares a sample with the next one of the same channel. Both indices wrap, so at the
        // last frame the next sample is the first of the file.
        const auto stepAt = [&](std::size_t i) {
            return std::abs(samples[(i + clip.channels()) % samples.size()] - samples[i % samples.size()]);
        };
        const std::size_t seam = samples.size() - clip.channels();
        int steepest = 0;
        // Starts an even 200 samples before the seam and moves by whole frames, so it stays on the
        // first channel and lands on the seam exactly, where it is skipped. The subtraction is
        // unsigned and relies on a file longer than 200 samples.
        for (std::size_t i = seam - neighbourhood; i < seam + neighbourhood; i += clip.channels()) {
            if (i != seam) steepest = std::max(steepest, stepAt(i));
        }
        EXPECT_LE(stepAt(seam), steepest) << file;
    }
}

}  // namespace
}  // namespace ridgerun

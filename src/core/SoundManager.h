#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class AudioClip;
class AudioSource;

/// A scene's music and its four effect sources, which play clips by number. A clip replaces whatever its
/// source was playing. A scene may have no manager, so test `obj` first. Delays are real seconds.
class SoundManager final : public Behaviour {
public:
    /// The numbers of the clips in a level; templates/core/SoundManager.xml has the lists.
    enum Source1Clip { winJingle = 0, failJingle = 1, countdownBeep = 2 };
    enum Source2Clip { splash, crash, landing, chainBreak, coin, savePoint, bomb, fire, star };
    enum Source3Clip { fireworks = 0 };
    enum Source4Clip { engineLoop = 1 };
    /// What source 1 has under the same numbers in the menu.
    enum MenuClip { sliderRelease = 0, itemSwitch = 1, purchase = 2 };

    static void describe(Schema<SoundManager>& schema);

    static inline Ref<SoundManager> obj;
    static inline PerLaunch<bool> ismutemusic;
    static inline PerLaunch<bool> ismutesound;

    void PlayBgM(bool sloop, float delay);
    void PlayBgM2(bool sloop, float delay);
    void StopBgM();
    /// Also starts the music again from its beginning.
    void EnableMusic();
    void DisableMusic();
    void EnableSounds();
    void DisableSounds();

    // A number outside the list plays nothing.

    void PlaySource1Clip(int clipindex, float delayy);
    void PlaySource2Clip(int clipindex, float delayy);
    void PlaySource3Clip(int clipindex, float delayy, std::string_view = {});
    /// Only while source 4 is silent.
    void PlaySource4Clip(int clipindex, float delayy);

    void playBikeSound(int clipindex, float delay, bool isloop);
    void setPitch(float pitch);
    void stopBikeSound();
    void StopSource2();
    bool IsSource2Playing() const;

private:
    using Clips = std::vector<std::shared_ptr<AudioClip>>;

    void onCreate() override;
    void playMusic(std::size_t number, bool loop, float delay);
    void switchEffects(bool on);
    /// True if it plays.
    static bool playEffect(const Ref<AudioSource>& source, const Clips& clips, int number, float delay);

    std::vector<Ref<AudioSource>> MUSICSOURCE;
    Clips bg_music_clip;
    Ref<AudioSource> SORUCE1;  ///< Source 1: jingles and clicks.
    Ref<AudioSource> SOURCE2;  ///< Effects of the world.
    Ref<AudioSource> SOURCE3;  ///< The finish.
    Ref<AudioSource> SOURCE4;  ///< The engine.
    Clips source1clips;
    Clips source2clips;
    Clips source3clips;
    Clips source4clips;
    std::shared_ptr<AudioClip> clickClip;  ///< Heard over source 1 when any button is clicked.
    bool PlayMusicDefault = true;
    bool PlayMusicLoop = true;
    float bgMusicDelay = 0;
};

}  // namespace ridgerun

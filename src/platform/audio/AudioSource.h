#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace ridgerun {

/// Plays clips, equally loud wherever its object is. Its time is counted in unscaled frames, so sound
/// ignores slow motion and `isPlaying` answers alike with and without a device. It plays only while it is
/// live, and stops when it is disabled.
class AudioSource final : public Component {
public:
    static void describe(Schema<AudioSource>& schema);

    // Changes to these are heard from the end of the frame, except that `clip` waits for `play`.

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;  ///< Speed too: at 2 a clip is an octave higher and half as long.
    bool loop = false;
    bool mute = false;
    bool playOnStart = false;  ///< Plays `clip` each time the source is enabled.

    /// Plays `clip` from its beginning, in place of what the last call started.
    void play() { playAfter(0); }
    void playAfter(float seconds);
    /// Plays a sound once, over whatever else is playing.
    void playOnce(std::shared_ptr<AudioClip> sound);
    void stop();
    /// True during the delay of `playAfter` too.
    bool isPlaying() const { return current || !overlays.empty(); }

    /// One frame, for `audio::advance`.
    void advance();

private:
    struct Playback {
        std::shared_ptr<AudioClip> clip;
        float delay = 0;
        float played = 0;  ///< Seconds of the clip.
        std::optional<unsigned> voice{};
    };

    void onEnable() override;
    void onDisable() override;
    /// False once the clip has run out.
    bool advance(Playback& playback, bool looping);

    std::optional<Playback> current;
    std::vector<Playback> overlays;
};

}  // namespace ridgerun

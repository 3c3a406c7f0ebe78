#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioStream.h"

namespace ridgerun {

/// OpenAL, for this folder only. A voice is one clip being played; it lets go of itself at the clip's end.
class AudioDevice {
public:
    enum class Output { speakers, loopback };
    using Voice = unsigned;

    struct Controls {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    /// Null if the machine has no such device.
    static std::unique_ptr<AudioDevice> open(Output output);

    explicit AudioDevice(ALCcontext* context) : context(context) {}
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// When all voices are taken, the sound goes unheard.
    Voice start(const AudioClip& clip, const Controls& controls);
    // A voice that has ended is ignored.
    void adjust(Voice voice, const Controls& controls);
    void stop(Voice voice);

    /// Once a frame.
    void update(float listenerVolume, bool paused);
    std::vector<float> readLoopback(float seconds);

private:
    void feedStreams();
    ALuint bufferOf(const AudioClip& clip);

    ALCcontext* context;
    std::map<std::string, ALuint> buffers;  ///< By the clip's path.
    std::map<Voice, ALuint> sources;
    std::map<Voice, AudioStream> streams;  ///< For the voices whose clips are long.
    Voice lastVoice = 0;
};

}  // namespace ridgerun

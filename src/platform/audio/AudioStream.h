#pragma once

#include <AL/al.h>
#include <array>
#include <span>

#include "platform/audio/AudioClip.h"

namespace ridgerun {

/// Puts samples of a clip into an OpenAL buffer.
void fillBuffer(ALuint buffer, const AudioClip& clip, std::span<const std::int16_t> samples);

/// Feeds a source from a clip's file, a little ahead of what is heard, so that a tune need not lie in memory.
class AudioStream {
public:
    explicit AudioStream(AudioClip played);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    /// Its source must be gone first.
    ~AudioStream();

    /// Replaces what the source has played with what comes next. False once there is nothing left to play.
    bool feed(ALuint source);

    bool loop = false;

private:
    AudioClip clip;
    std::size_t position = 0;
    std::array<ALuint, 4> buffers{};
    std::vector<ALuint> idle;
};

}  // namespace ridgerun

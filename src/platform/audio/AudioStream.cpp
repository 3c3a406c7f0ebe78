/*
 * Keeps a source supplied through four small buffers, which wait either in the source's queue or
 * in `idle`. `feed` moves the played ones to `idle`, then refills and queues them, so it must be
 * called again before the queue runs out.
 */
#include "platform/audio/AudioStream.h"

namespace ridgerun {
namespace {
/// Half a second of stereo.
constexpr std::size_t samplesPerBuffer = AudioClip::sampleRate;
}  // namespace

void fillBuffer(ALuint buffer, const AudioClip& clip, std::span<const std::int16_t> samples) {
    alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), AudioClip::sampleRate);
}

AudioStream::AudioStream(AudioClip played) : clip(std::move(played)) {
    alGenBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
    idle.assign(buffers.begin(), buffers.end());
}

AudioStream::~AudioStream() { alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data()); }

bool AudioStream::feed(ALuint source) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) alSourceUnqueueBuffers(source, 1, &idle.emplace_back());

    for (; !idle.empty(); idle.pop_back()) {
        std::vector<std::int16_t> samples = clip.readSamples(position, samplesPerBuffer);
        // At the end of the clip an empty read sends a looping stream back to sample 0.
        if (samples.empty() && loop) samples = clip.readSamples(position = 0, samplesPerBuffer);
        if (samples.empty()) break;
        position += samples.size();
        fillBuffer(idle.back(), clip, samples);
        alSourceQueueBuffers(source, 1, &idle.back());
    }
    // With all four idle, nothing is queued.
    return idle.size() < buffers.size();
}

}  // namespace ridgerun

/*
 * Plays clips through an OpenAL context, on the speakers or into memory. Each voice has a source:
 * a short clip is attached as one whole buffer, shared by path, while a long one gets a stream
 * that queues it in pieces. `update` must run every frame, because it refills streams, carries the
 * pause over to the sources and releases voices that have stopped. The macro comes before the
 * OpenAL headers because `alext.h` declares the loopback functions only if it is set.
 */
#define AL_ALEXT_PROTOTYPES
#include "platform/audio/AudioDevice.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace ridgerun {
namespace {

constexpr float longestKeptSeconds = 10;

// No effects are used, and each of the device's voices would keep filters for their sends.
// clang-format off
constexpr ALCint speakersFormat[] = {
    ALC_MAX_AUXILIARY_SENDS, 0,
    0,
};
// `readLoopback` relies on this layout: two floats a frame, at the clips' own rate.
constexpr ALCint loopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, AudioClip::sampleRate,
    ALC_MAX_AUXILIARY_SENDS, 0,
    0,
};
// clang-format on

ALint stateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(Output output) {
    const bool loopback = output == Output::loopback;
    ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, loopback ? loopbackFormat : speakersFormat);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<AudioDevice>(context);
}

// OpenAL refuses to delete a buffer that a source still uses, so the sources go first, then the
// streams' buffers and the shared ones, all while the context is current.
AudioDevice::~AudioDevice() {
    for (const auto& [voice, source] : sources) alDeleteSources(1, &source);
    streams.clear();
    for (const auto& [path, buffer] : buffers) alDeleteBuffers(1, &buffer);
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

AudioDevice::Voice AudioDevice::start(const AudioClip& clip, const Controls& controls) {
    const Voice voice = ++lastVoice;
    ALuint source = 0;
    alGenSources(1, &source);
    // The number is spent all the same: `adjust` and `stop` find no source under it and do
    // nothing.
    if (source == 0) return voice;

    sources[voice] = source;
    if (clip.seconds() > longestKeptSeconds) {
        streams.try_emplace(voice, clip).first->second.feed(source);
    } else {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferOf(clip)));
    }
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);  // Stereo stays as it was mixed.
    adjust(voice, controls);
    alSourcePlay(source);
    return voice;
}

void AudioDevice::adjust(Voice voice, const Controls& controls) {
    const auto found = sources.find(voice);
    if (found == sources.end()) return;
    alSourcef(found->second, AL_GAIN, std::clamp(controls.gain, 0.0f, 1.0f));
    alSourcef(found->second, AL_PITCH, controls.pitch);
    if (const auto stream = streams.find(voice); stream != streams.end()) {
        // Looping the source itself would replay its queue and never mark a buffer as played, so
        // the stream goes back to the clip's start instead.
        stream->second.loop = controls.loop;
    } else {
        alSourcei(found->second, AL_LOOPING, controls.loop);
    }
}

void AudioDevice::stop(Voice voice) {
    const auto found = sources.find(voice);
    if (found == sources.end()) return;
    alDeleteSources(1, &found->second);
    sources.erase(found);
    streams.erase(voice);
}

void AudioDevice::feedStreams() {
    for (auto& [voice, stream] : streams) {
        // One that ran dry, as it does while the window is hidden, goes on from there.
        const ALuint source = sources.at(voice);
        if (stream.feed(source) && stateOf(source) == AL_STOPPED) alSourcePlay(source);
    }
}

void AudioDevice::update(float listenerVolume, bool paused) {
    alListenerf(AL_GAIN, listenerVolume);
    // Comes before the check for ended voices, so that a stream that ran dry is playing again and
    // is not taken for finished.
    feedStreams();
    std::vector<Voice> ended;
    for (const auto& [voice, source] : sources) {
        const ALint state = stateOf(source);
        if (state == AL_PLAYING && paused) alSourcePause(source);
        if (state == AL_PAUSED && !paused) alSourcePlay(source);
        if (state == AL_STOPPED) ended.push_back(voice);
    }
    // `stop` erases from `sources`, so it waits until the loop over that map is done.
    for (const Voice voice : ended) stop(voice);
}

std::vector<float> AudioDevice::readLoopback(float seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * AudioClip::sampleRate));
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(alcGetContextsDevice(context), mix.data(), frames);
    return mix;
}

ALuint AudioDevice::bufferOf(const AudioClip& clip) {
    // A new path is entered as 0, which marks a buffer still to be made.
    ALuint& buffer = buffers[clip.path()];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        fillBuffer(buffer, clip, clip.readSamples());
    }
    return buffer;
}

}  // namespace ridgerun

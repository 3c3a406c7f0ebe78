#define AL_ALEXT_PROTOTYPES
#include "platform/audio/AudioDevice.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace ridgerun {
namespace {

// clang-format off
constexpr ALCint loopbackFormat[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, AudioClip::sampleRate,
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
    ALCcontext* context = alcCreateContext(device, loopback ? loopbackFormat : nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<AudioDevice>(context);
}

AudioDevice::~AudioDevice() {
    for (const auto& [voice, source] : sources) alDeleteSources(1, &source);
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
    if (source == 0) return voice;

    sources[voice] = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferOf(clip)));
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
    alSourcei(found->second, AL_LOOPING, controls.loop);
}

void AudioDevice::stop(Voice voice) {
    if (const auto found = sources.find(voice); found != sources.end()) alSourceStop(found->second);
}

void AudioDevice::update(float listenerVolume, bool paused) {
    alListenerf(AL_GAIN, listenerVolume);
    std::erase_if(sources, [paused](const auto& entry) {
        const ALuint source = entry.second;
        const ALint state = stateOf(source);
        if (state == AL_PLAYING && paused) alSourcePause(source);
        if (state == AL_PAUSED && !paused) alSourcePlay(source);
        if (state == AL_STOPPED) alDeleteSources(1, &source);
        return state == AL_STOPPED;
    });
}

std::vector<float> AudioDevice::readLoopback(float seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * AudioClip::sampleRate));
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(alcGetContextsDevice(context), mix.data(), frames);
    return mix;
}

ALuint AudioDevice::bufferOf(const AudioClip& clip) {
    ALuint& buffer = buffers[clip.path()];
    if (buffer == 0) {
        const std::vector<std::int16_t> samples = clip.readSamples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), AudioClip::sampleRate);
    }
    return buffer;
}

}  // namespace ridgerun

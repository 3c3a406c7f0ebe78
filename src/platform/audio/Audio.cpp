/*
 * Holds the one output device of the launch and feeds it once a frame. A missing device is a
 * normal state, so its users here check for null.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioState.h"
#include "platform/base/Log.h"
#include "platform/time/Frame.h"

namespace ridgerun::audio {
namespace {

void open(AudioDevice::Output output) {
    // The old device is let go before the next is opened, so the two never coexist.
    audioState->device.reset();
    audioState->device = AudioDevice::open(output);
    if (!audioState->device) log::warning("there is no sound device; the game will be silent");
}

}  // namespace

float listenerVolume() { return audioState->listenerVolume; }

void setListenerVolume(float volume) { audioState->listenerVolume = std::clamp(volume, 0.0f, 1.0f); }

void openSpeakers() { open(AudioDevice::Output::speakers); }

void openLoopback() { open(AudioDevice::Output::loopback); }

std::vector<float> readLoopback(float seconds) {
    return audioState->device ? audioState->device->readLoopback(seconds) : std::vector<float>{};
}

void advance() {
    if (!frame::isPaused()) audioState->sources.forEach([](AudioSource& source) { source.advance(); });
    // Runs even while paused, since this call is what tells the device of the pause.
    if (audioState->device) audioState->device->update(audioState->listenerVolume, frame::isPaused());
}

}  // namespace ridgerun::audio

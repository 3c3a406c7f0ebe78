/*
 * Lets a component play one main clip with overlays on top. The play calls only note a `Playback`;
 * `advance`, run once a frame, counts down its delay, starts its voice and from then on passes the
 * current settings to it. Progress through the clip is reckoned in frames and not asked of the
 * device, so a playback ends at the same frame in a silent game.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioState.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<AudioSource> registration{"AudioSource"};

void silence(std::optional<AudioDevice::Voice> voice) {
    if (voice && audioState->device) audioState->device->stop(*voice);
}

}  // namespace

void AudioSource::describe(Schema<AudioSource>& schema) {
    schema.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("playOnStart", &AudioSource::playOnStart)
        .operation("play", &AudioSource::play)
        .operation("stop", &AudioSource::stop)
        .operation("isPlaying", &AudioSource::isPlaying);
}

void AudioSource::onEnable() {
    audioState->sources.add(*this);
    if (playOnStart) play();
}

void AudioSource::onDisable() {
    stop();
    audioState->sources.remove(*this);
}

void AudioSource::playAfter(float seconds) {
    if (!isLive() || !clip) return;
    if (current) silence(current->voice);
    current = Playback{.clip = clip, .delay = seconds};
}

void AudioSource::playOnce(std::shared_ptr<AudioClip> sound) {
    if (isLive() && sound) overlays.push_back({.clip = std::move(sound)});
}

void AudioSource::stop() {
    if (current) silence(current->voice);
    for (const Playback& overlay : overlays) silence(overlay.voice);
    current.reset();
    overlays.clear();
}

void AudioSource::advance() {
    if (current && !advance(*current, loop)) current.reset();
    for (auto overlay = overlays.begin(); overlay != overlays.end();) {
        overlay = advance(*overlay, false) ? overlay + 1 : overlays.erase(overlay);
    }
}

bool AudioSource::advance(Playback& playback, bool looping) {
    // Half a step of slack rounds the delay to the nearest frame: one of 2.4 steps is counted down
    // to 0.4 in two calls and starts on the third.
    if (playback.delay > frame::step / 2) {
        playback.delay -= frame::step;
        return true;
    }

    // A negative pitch counts as 0, at which the clip stands still and `played` gets no nearer to
    // its end.
    const float speed = std::max(0.0f, pitch);
    if (AudioDevice* device = audioState->device.get()) {
        const AudioDevice::Controls controls{.gain = mute ? 0 : volume, .pitch = speed, .loop = looping};
        if (playback.voice) {
            device->adjust(*playback.voice, controls);
        } else {
            playback.voice = device->start(*playback.clip, controls);
        }
    }

    playback.played += speed * frame::step;
    // Keeps what ran over: 10.25 seconds into a clip of 10 becomes 0.25.
    if (looping) playback.played = std::fmod(playback.played, playback.clip->seconds());
    // A device that lags behind the frames is left to finish the clip.
    return looping || playback.played < playback.clip->seconds();
}

}  // namespace ridgerun

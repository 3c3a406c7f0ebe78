#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

/// Silences an audio source that no `SoundManager` plays, if it is made while sounds are switched off.
class SoundEffect final : public Behaviour {
    void onCreate() override { object().get<AudioSource>()->mute = SoundManager::ismutesound; }
};

const Registration<SoundEffect> registration{"SoundEffect"};

}  // namespace
}  // namespace ridgerun

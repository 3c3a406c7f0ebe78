#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/base/PerLaunch.h"
#include "platform/scene/Roster.h"

namespace ridgerun {

class AudioSource;

/// What the files of this folder share.
struct AudioState {
    std::unique_ptr<AudioDevice> device;  ///< Null in a silent game.
    Roster<AudioSource> sources;
    float listenerVolume = 1;
};

inline PerLaunch<AudioState> audioState;

}  // namespace ridgerun

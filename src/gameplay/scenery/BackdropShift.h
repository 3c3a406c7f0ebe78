#pragma once

#include "platform/scene/Component.h"

namespace ridgerun {

/// Slides a world's scenery along the track, so that each of its levels is ridden past another stretch.
class BackdropShift final : public Component {
    void onCreate() override;
};

}  // namespace ridgerun

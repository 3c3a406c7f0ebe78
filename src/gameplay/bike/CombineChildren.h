#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// When it starts, merges what this object and those below it show into one mesh for each material.
/// A single mesh stays on this object; several go on new children that take the older bikes' textures.
class CombineChildren final : public Behaviour {
    void onStart() override;
};

}  // namespace ridgerun

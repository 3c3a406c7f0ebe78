#pragma once

#include "platform/scene/Component.h"

namespace ridgerun {

/// Marks an object as a piece of a level.
class LevelObject final : public Component {};

}  // namespace ridgerun

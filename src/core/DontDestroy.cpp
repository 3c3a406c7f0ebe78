/*
 * Asks the platform, on creation, to keep the object across scenes.
 */
#include "core/DontDestroy.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<DontDestroy> registration{"DontDestroy"};
}

void DontDestroy::onCreate() { object().keepAcrossScenes(); }

}  // namespace ridgerun

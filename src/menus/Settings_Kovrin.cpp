/*
 * Keeps MenuPage's usual drop, but grows the second parts sooner and in half the time.
 */
#include "menus/Settings_Kovrin.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Settings_Kovrin> registration{"Settings_Kovrin"};
}

void Settings_Kovrin::onEnable() { enter(usualDrop, {.time = 0.5f, .delay = 0.3f, .stagger = 0.2f}); }

}  // namespace ridgerun

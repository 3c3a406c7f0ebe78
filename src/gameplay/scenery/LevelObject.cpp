/*
 * Registers the marker component, which has neither fields nor behaviour.
 */
#include "gameplay/scenery/LevelObject.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<LevelObject> registration{"LevelObject"};

}  // namespace
}  // namespace ridgerun

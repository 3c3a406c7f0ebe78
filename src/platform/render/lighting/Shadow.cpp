/*
 * Registers the shadow component with its two fields and owns the roster that shadows join while
 * enabled.
 */
#include "platform/render/lighting/Shadow.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Shadow> registration{"Shadow"};
PerLaunch<Roster<Shadow>> shadows;

}  // namespace

void Shadow::describe(Schema<Shadow>& schema) {
    schema.field("strength", &Shadow::strength).field("reach", &Shadow::reach);
}

Roster<Shadow>& Shadow::live() { return shadows; }

}  // namespace ridgerun

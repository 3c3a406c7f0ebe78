#include "legacy/gameplay3d/Introcam.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Introcam> registration{"Introcam"};
}

void Introcam::describe(Schema<Introcam>& schema) {
    schema.field("isskiped", &isskiped).field("nowstart", &nowstart);
}

}  // namespace ridgerun

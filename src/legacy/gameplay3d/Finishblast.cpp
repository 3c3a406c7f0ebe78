#include "legacy/gameplay3d/Finishblast.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Finishblast> registration{"Finishblast"};
}

void Finishblast::describe(Schema<Finishblast>& schema) { schema.field("isfinished", &isfinished); }

}  // namespace ridgerun

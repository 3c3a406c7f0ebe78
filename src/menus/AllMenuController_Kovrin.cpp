#include "menus/AllMenuController_Kovrin.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<AllMenuController_Kovrin> registration{"AllMenuController_Kovrin"};
}

void AllMenuController_Kovrin::describe(Schema<AllMenuController_Kovrin>& schema) {
    schema.field("startwithPage", &startwithPage);
}

}  // namespace ridgerun

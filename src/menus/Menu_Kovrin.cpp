#include "menus/Menu_Kovrin.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Menu_Kovrin> registration{"Menu_Kovrin"};
}

void Menu_Kovrin::describe(Schema<Menu_Kovrin>& schema) {
    schema.field("IsMultiPlayer", &IsMultiPlayer).field("goingtoFail", &goingtoFail);
}

}  // namespace ridgerun

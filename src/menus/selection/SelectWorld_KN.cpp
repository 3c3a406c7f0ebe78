#include "menus/selection/SelectWorld_KN.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<SelectWorld_KN> registration{"SelectWorld_KN"};
}

void SelectWorld_KN::describe(Schema<SelectWorld_KN>& schema) {
    schema.field("selectedWorld", &selectedWorld);
}

}  // namespace ridgerun

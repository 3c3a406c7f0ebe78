/*
 * Makes the price tables known to the scene system, each by name as a constant, along with the
 * list `all` and the Init that copies the five tables into it.
 */
#include "menus/older/PriceInfo.h"

#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {
const Registration<PriceInfo> registration{"PriceInfo"};
}

void PriceInfo::describe(Schema<PriceInfo>& schema) {
    schema.field("all", &all).operation("Init", &Init);
    describeConstants(schema, {{"bikecost", bikecost},
                               {"helmetcost", helmetcost},
                               {"jacketcost", jacketcost},
                               {"packcost", packcost},
                               {"trousercost", trousercost}});
}

}  // namespace ridgerun

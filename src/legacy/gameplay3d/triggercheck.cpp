#include "legacy/gameplay3d/triggercheck.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<triggercheck> registration{"triggercheck"};
}

void triggercheck::describe(Schema<triggercheck>& schema) {
    schema.field("savepos", &savepos)
        .field("istriggered", &istriggered)
        .field("islongview", &islongview)
        .field("isground", &isground);
}

}  // namespace ridgerun

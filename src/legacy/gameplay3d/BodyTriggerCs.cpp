#include "legacy/gameplay3d/BodyTriggerCs.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<BodyTriggerCs> registration{"BodyTriggerCs"};
}

void BodyTriggerCs::describe(Schema<BodyTriggerCs>& schema) {
    schema.field("EditorlevelComplete", &EditorlevelComplete)
        .field("finish", &finish)
        .field("UserCreatedLevelComple", &UserCreatedLevelComple)
        .field("Islevelcompleted", &Islevelcompleted);
}

}  // namespace ridgerun

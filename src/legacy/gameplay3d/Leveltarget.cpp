#include "legacy/gameplay3d/Leveltarget.h"

#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {
const Registration<Leveltarget> registration{"Leveltarget"};
}

void Leveltarget::describe(Schema<Leveltarget>& schema) {
    schema.field("isreset", &isreset)
        .field("ispaused", &ispaused)
        .field("Scoretoassign", &Scoretoassign)
        .field("Timetoassign", &Timetoassign)
        .field("isboost", &isboost)
        .field("count", &count)
        .field("skipIt", &skipIt)
        .field("startTime", &startTime)
        .field("restSeconds", &restSeconds)
        .field("roundedRestSeconds", &roundedRestSeconds)
        .operation("ResetTimer", &ResetTimer);
}

void Leveltarget::ResetTimer() { startTime = frame::time(); }

}  // namespace ridgerun

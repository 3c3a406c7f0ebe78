#include "legacy/gameplay3d/tireCamSwitch.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<tireCamSwitch> registration{"tireCamSwitch"};
}

void tireCamSwitch::describe(Schema<tireCamSwitch>& schema) {
    schema.field("boosterEnable", &boosterEnable)
        .field("bombblasted", &bombblasted)
        .field("savedPoint", &savedPoint)
        .field("bikeposNew", &bikeposNew);
}

}  // namespace ridgerun

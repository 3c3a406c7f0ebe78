#include "legacy/gameplay3d/Motorcycle_Controller.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Motorcycle_Controller> registration{"Motorcycle_Controller"};
}

void Motorcycle_Controller::describe(Schema<Motorcycle_Controller>& schema) {
    schema.field("crash", &crash)
        .field("crashed", &crashed)
        .field("isControllable", &isControllable)
        .field("score", &score)
        .field("onGround", &onGround)
        .field("direction", &direction);
}

}  // namespace ridgerun

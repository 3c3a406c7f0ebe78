/*
 * Turns objects by a small angle in each update. `Rotate` works its angle out anew from the
 * frame's duration, whereas the other two apply stored angles, which `rotateComponent` prepares
 * once at the start.
 */
#include "gameplay/scenery/Spinners.h"

#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<Rotate> rotate{"Rotate"};
const Registration<objectRotation> stepRotation{"objectRotation"};
const Registration<rotateComponent> pacedRotation{"rotateComponent"};

}  // namespace

void Rotate::describe(Schema<Rotate>& schema) {
    schema.field("_myAxis", &Rotate::_myAxis).field("speed", &Rotate::speed);
}

void Rotate::onUpdate() {
    Vec3 degrees{0};
    // The enumerator serves as the index into the vector, so `myEnum` must keep the order x, y, z.
    degrees[static_cast<int>(_myAxis)] = speed * frame::delta();
    object().turnBy(degrees);
}

void objectRotation::describe(Schema<objectRotation>& schema) {
    schema.field("X_axsis", &objectRotation::X_axsis)
        .field("Y_axsis", &objectRotation::Y_axsis)
        .field("Z_axsis", &objectRotation::Z_axsis);
}

void rotateComponent::describe(Schema<rotateComponent>& schema) {
    schema.field("xx", &rotateComponent::xx)
        .field("yy", &rotateComponent::yy)
        .field("zz", &rotateComponent::zz)
        .field("speed", &rotateComponent::speed);
}

void rotateComponent::onStart() {
    // Not `frame::delta()`: a start may fall inside a physics step.
    const float frameTime = frame::step * frame::timeScale();
    // Changes the fields in place from rates to degrees a frame, so a second run would scale them
    // twice. With `xx` 1, `speed` 90 and a frame time of 0.02, `xx` becomes 1.8. A time scale of 0
    // at this moment leaves the object still for good.
    for (float* degrees : {&xx, &yy, &zz}) *degrees *= speed * frameTime;
}

}  // namespace ridgerun

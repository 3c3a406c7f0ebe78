#include "menus/shop/ObjectOrbitRotator.h"

#include "platform/input/Input.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<ObjectOrbitRotator> registration{"ObjectOrbitRotator"};

constexpr float degreesPerPixel = 0.04f;
constexpr float coasting = 0.97f;

}  // namespace

void ObjectOrbitRotator::describe(Schema<ObjectOrbitRotator>& schema) {
    schema.field("CamPoint", &ObjectOrbitRotator::CamPoint).field("Cam", &ObjectOrbitRotator::Cam);
}

void ObjectOrbitRotator::onUpdate() {
    const float x = input::pointer().x;
    if (input::pointerPressed()) {
        canRotate = pointsAtBike();
        initx = x;
    }
    if (!canRotate) return;
    offsetx = input::pointerHeld() ? (x - std::exchange(initx, x)) * degreesPerPixel : offsetx * coasting;
    CamPoint->turnBy({0, -offsetx, 0});
}

bool ObjectOrbitRotator::pointsAtBike() const {
    const RayHit hit = physics3d::raycast(Cam->rayThrough(input::pointer()), {.length = 100});
    return hit && hit.object->name == "BIKE OBJECT";
}

}  // namespace ridgerun

/*
 * Lets the pointer turn CamPoint, provided the press landed on the bike. A ray cast at the press
 * decides this for the whole drag and the spin after it; each frame then turns the pointer's
 * movement into degrees, or lets the last speed fade.
 */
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
    schema.field("CamPoint", &ObjectOrbitRotator::CamPoint)
        .field("Cam", &ObjectOrbitRotator::Cam)
        .field("canRotate", &ObjectOrbitRotator::canRotate)
        .field("isDown", &ObjectOrbitRotator::isDown)
        .field("initx", &ObjectOrbitRotator::initx)
        .field("inity", &ObjectOrbitRotator::inity)
        .field("xdiff", &ObjectOrbitRotator::xdiff)
        .field("ydiff", &ObjectOrbitRotator::ydiff)
        .field("offsetx", &ObjectOrbitRotator::offsetx)
        .field("offsety", &ObjectOrbitRotator::offsety);
}

void ObjectOrbitRotator::onUpdate() {
    const Vec2 pointer = input::pointer();
    // Tested only at the press, so a drag may leave the bike and still turn the view. A press
    // elsewhere clears the flag and ends a spin that is still fading.
    if (input::pointerPressed()) canRotate = pointsAtBike();
    if (!canRotate) return;

    isDown = input::pointerHeld();
    const auto follow = [this](float now, float& last, float& step, float& offset) {
        // Makes the first step of a drag 0, however far away the previous drag ended.
        if (input::pointerPressed()) last = now;
        if (isDown) step = now - std::exchange(last, now);
        // 50 pixels in a frame give 2 degrees; the first frame after release gives 1.94.
        offset = isDown ? step * degreesPerPixel : offset * coasting;
    };
    follow(pointer.x, initx, xdiff, offsetx);
    follow(pointer.y, inity, ydiff, offsety);
    CamPoint->turnBy({0, -offsetx, 0});
}

bool ObjectOrbitRotator::pointsAtBike() const {
    const RayHit hit = physics3d::raycast(Cam->rayThrough(input::pointer()), {.length = 100});
    // The object's name in the scene must match exactly, or no drag will turn the view.
    return hit && hit.object->name == "BIKE OBJECT";
}

}  // namespace ridgerun

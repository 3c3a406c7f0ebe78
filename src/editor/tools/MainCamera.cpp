/*
 * Moves the editor camera one step a frame along the axis of each flag that is set. x, y and z are
 * not positions but the speeds of the three axes, which moveAlong() changes before it uses them.
 */
#include "editor/tools/MainCamera.h"

#include "editor/tools/RTController.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<MainCamera> registration{"MainCamera"};

enum Axis { across, upwards, inwards };
constexpr int fullZoom = 100;

}  // namespace

void MainCamera::describe(Schema<MainCamera>& schema) {
    schema.field("x", &MainCamera::x)
        .field("y", &MainCamera::y)
        .field("z", &MainCamera::z)
        .field("LeftPressed", &MainCamera::LeftPressed)
        .field("RightPressed", &MainCamera::RightPressed)
        .field("UpPressed", &MainCamera::UpPressed)
        .field("DownPressed", &MainCamera::DownPressed)
        .field("ZoominPressed", &MainCamera::ZoominPressed)
        .field("ZoomoutPressed", &MainCamera::ZoomoutPressed)
        .field("zoomend", &MainCamera::zoomend)
        .field("nottouch", &MainCamera::nottouch)
        .field("mee", &mee);
}

void MainCamera::onStart() {
    x = y = z = 1;
    mee = this;
}

void MainCamera::onUpdate() {
    // While a piece is selected the camera stands still and the flags keep their values.
    if (RTController::selectedObject) return;
    nottouch = !input::pointerHeld();
    if (nottouch) {
        // Between the two ends zoomend keeps its last value: once z has reached 100, a fall to 60
        // leaves it true.
        if (z >= fullZoom || z <= 1) zoomend = z >= fullZoom;
        ZoominPressed = LeftPressed = RightPressed = UpPressed = DownPressed = false;
    }
    if (RightPressed) moveAlong(across, 1);
    if (LeftPressed && x > 0) moveAlong(across, -1);
    if (UpPressed) moveAlong(upwards, 1);
    if (DownPressed && y > 0) moveAlong(upwards, -1);
    if (ZoominPressed && z < fullZoom) moveAlong(inwards, 1);
    if (ZoomoutPressed) log::debug("{}red", z);
    if (ZoomoutPressed && z > 0) moveAlong(inwards, -1);
}

void MainCamera::moveAlong(int axis, int direction) {
    int& speed = *std::array{&x, &y, &z}[axis];
    // From the starting value 1, the first frame of RightPressed makes x 3 and the speed 0.3 units
    // a second, the next makes them 5 and 0.5. With y and z at 1, those axes creep at 0.001.
    speed += 2 * direction;
    Vec3 velocity = Vec3{x, y, z} / 1000.0f;
    velocity[axis] = direction * speed / 10.0f;
    object().moveBy(velocity * frame::delta());
}

}  // namespace ridgerun

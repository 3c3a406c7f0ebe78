/*
 * Shows or hides an overlay control once, at its creation, by comparing its own layout flag with
 * the shared layout choice, and rescales it on press and release unless it belongs to the joystick
 * layout.
 */
#include "gameplay/bike/controls/JoyStickTest.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<JoyStickTest> registration{"JoyStickTest"};

constexpr Vec3 pressedScale{1.5f};
constexpr Vec3 releasedScale{1.3f};

}  // namespace

void JoyStickTest::describe(Schema<JoyStickTest>& schema) {
    schema.field("joystickActivated", &joystickActivated)
        .field("isJouStick", &JoyStickTest::isJouStick)
        .field("isNone", &JoyStickTest::isNone);
}

void JoyStickTest::onCreate() {
    // The choice is read only here, so changing joystickActivated later does not reach a control
    // that already exists.
    if (!isNone) object().setActive(isJouStick == joystickActivated);
}

void JoyStickTest::onPointerDown() {
    if (!isJouStick) object().setLocalScale(pressedScale);
}

void JoyStickTest::onPointerUp() {
    if (!isJouStick) object().setLocalScale(releasedScale);
}

}  // namespace ridgerun

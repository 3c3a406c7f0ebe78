/*
 * Turns pointer movement into camera movement. A press away from the interface starts a drag,
 * drag() shifts the camera against the pointer in each frame, and the release makes the last
 * frame's movement the speed that glide() then uses up. Both work from the pointer last stored by
 * notePointer(). RTController switches panning off and on through `me` while it works on a piece.
 */
#include "editor/tools/RTCameraController.h"

#include "editor/EditorScenes.h"
#include "editor/Editortarget.h"
#include "editor/MainView.h"
#include "editor/panels/InventoryList.h"
#include "editor/tutorial/TutorialCheck.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Interface.h"

namespace ridgerun {
namespace {

const Registration<RTCameraController> registration{"RTCameraController"};

constexpr float flickPixels = 60;
constexpr float glideKept = 0.9f;       ///< Of the speed, each frame.
constexpr float themePanelEdge = 0.1f;  ///< These two are fractions of the screen.
constexpr float inventoryEdge = 0.75f;

/// Keeps `value` in range, and stops `speed` if it had left it.
void confine(float& value, float& speed, float lowest, float highest) {
    // With the larger bound applied last, this is defined even if highest lies below lowest, where
    // std::clamp would not be; highest then wins.
    const float allowed = std::min(std::max(value, lowest), highest);
    if (std::exchange(value, allowed) != allowed) speed = 0;
}

}  // namespace

void RTCameraController::describe(Schema<RTCameraController>& schema) {
    schema.field("CamSlide", &CamSlide)
        .field("mouseDown", &RTCameraController::mouseDown)
        .field("cameraSliderOn", &RTCameraController::cameraSliderOn)
        .field("XLimit", &RTCameraController::XLimit)
        .field("XMaxLimt", &RTCameraController::XMaxLimt)
        .field("YLimit", &RTCameraController::YLimit)
        .field("YMaxLimt", &RTCameraController::YMaxLimt)
        .field("moveOffset", &RTCameraController::moveOffset)
        .field("me", &me)
        .field("initx", &RTCameraController::initx)
        .field("inity", &RTCameraController::inity)
        .field("xdiff", &RTCameraController::xdiff)
        .field("ydiff", &RTCameraController::ydiff)
        .field("XoutSpeed", &RTCameraController::XoutSpeed)
        .field("YoutSpeed", &RTCameraController::YoutSpeed)
        .property("cameraSliderOnn", &RTCameraController::cameraSliderOn,
                  &RTCameraController::setCameraSliderOnn)
        .operation("SetXMaxLimit", &RTCameraController::SetXMaxLimit)
        .operation("swipedit", &RTCameraController::swipedit);
}

void RTCameraController::onStart() {
    me = this;
    // Until this has run, XMaxLimt keeps the value it was given; the defaults of 0 for both limits
    // hold x at 0.
    after(1, &RTCameraController::SetXMaxLimit);
}

void RTCameraController::SetXMaxLimit() {
    if (const auto end = editorScenes::levelEnd()) XMaxLimt = end->position().x;
}

void RTCameraController::setCameraSliderOnn(bool on) {
    // xdiff and ydiff have to go too: a release while panning is off would otherwise turn them
    // into a glide.
    xdiff = ydiff = XoutSpeed = YoutSpeed = 0;
    notePointer();
    cameraSliderOn = on;
}

void RTCameraController::notePointer() {
    initx = input::pointer().x;
    inity = input::pointer().y;
}

void RTCameraController::swipedit() {
    if (TutorialCheck::isRunning()) TutorialCheck::mee->showPage();
    log::debug("{} count num", *TutorialCheck::HelpCount);
}

void RTCameraController::onUpdate() {
    // With a second finger down nothing here changes, not even mouseDown.
    if (input::touches().size() > 1) return;
    if (input::pointerPressed() && !MainView::nowinTestMode && !Editortarget::ispaused &&
        !ui::objectAt(input::pointer())) {
        mouseDown = true;
        notePointer();
    }
    if (mouseDown && !input::pointerHeld()) {
        mouseDown = CamSlide = false;
        // The last frame's movement becomes the glide's speed: 10 pixels at 0.03 units each give
        // 0.3 units a frame.
        XoutSpeed = xdiff * moveOffset;
        YoutSpeed = ydiff * moveOffset;
    }
    if (!cameraSliderOn) return;
    mouseDown ? drag() : glide();
}

bool RTCameraController::isOverPanels() const {
    // In a drag this is the present pointer, in a glide the last one noted, so a finger lifted
    // over a panel leaves the camera still. On a screen of 1280 by 720 the panels cover x below
    // 128 and, with the inventory open, y above 540.
    const Vec2 at = Vec2{initx, inity} / display::size();
    return at.x < themePanelEdge || (InventoryList::isOpen && at.y > inventoryEdge);
}

void RTCameraController::drag() {
    xdiff = input::pointer().x - initx;
    ydiff = input::pointer().y - inity;
    // Noted even over a panel, so that the camera does not jump when the finger leaves it.
    notePointer();
    // The distance is that of a single frame, on either axis; the flag then stays set until the
    // release.
    if (std::max(std::abs(xdiff), std::abs(ydiff)) > flickPixels) CamSlide = true;
    if (isOverPanels()) return;

    const Vec3 wanted = object().position() - Vec3{xdiff, ydiff, 0} * moveOffset;
    // notePan() is asked only when the camera would be right of its left limit.
    if (wanted.x > XLimit && TutorialCheck::notePan()) after(1, &RTCameraController::swipedit);
    // Here y has only a lower limit; glide() applies the upper one outside test mode.
    object().setPosition(
        {std::min(std::max(wanted.x, XLimit), XMaxLimt), std::max(wanted.y, YLimit), wanted.z});
}

void RTCameraController::glide() {
    if (isOverPanels()) return;
    // The step comes before the slowing: 0.3 units, then 0.27, and so on, adding up to about 3 if
    // no limit is met.
    Vec3 position = object().position() - Vec3{XoutSpeed, YoutSpeed, 0};
    XoutSpeed *= glideKept;
    YoutSpeed *= glideKept;
    if (!MainView::nowinTestMode) confine(position.y, YoutSpeed, YLimit, YMaxLimt);
    confine(position.x, XoutSpeed, XLimit, XMaxLimt);
    object().setPosition(position);
}

}  // namespace ridgerun

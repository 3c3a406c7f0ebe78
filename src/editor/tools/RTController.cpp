/*
 * Selects, moves, turns and deletes the pieces of a level by means of two handles, a disc and a
 * ring. press() finds what is under the pointer and pick() decides whether a drag begins; move()
 * or turn() then follows the pointer in each frame until letGo() ends it. select() keeps the tool
 * itself at the piece's position, from which the angles and the handles' place on the screen are
 * worked out. highLightedObject outlives a press that clears the selection, so that a press on a
 * handle still finds its piece.
 */
#include "editor/tools/RTController.h"

#include <algorithm>
#include <cmath>

#include "editor/EditorScenes.h"
#include "editor/MainView.h"
#include "editor/panels/Inventory.h"
#include "editor/store/LevelDocument.h"
#include "editor/tools/Leveleditorsound.h"
#include "editor/tools/RTCameraController.h"
#include "editor/tutorial/TutorialCheck.h"
#include "editor/tutorial/Tutorialhelp.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Interface.h"

namespace ridgerun {
namespace {

const Registration<RTController> registration{"RTController"};

// Outside the tutorial's place, so a parked tool cannot pass that test in release().
constexpr Vec3 parked{-200, 0, -3};
constexpr float lowestY = -2205;
constexpr float deadpointDepth = 5;
// About 0.048: a screen 1050 pixels high ignores presses in its lowest 50.
constexpr float deadStrip = 1 - 1 / 1.05f;  ///< Of the screen's height, at the bottom.
constexpr Vec2 deleteReach{0.2f, 0.15f};    ///< Of the screen, from the delete button's corner.
constexpr float idleAlpha = 0.3f;
constexpr float heldAlpha = 0.8f;
/// The disc and the ring float this far in front of the camera, where no piece can hide them.
constexpr float handleDistance = 4;

constexpr std::string_view locked = "Locked";

bool isAtTutorialPlace(Vec3 at) { return at.x >= 20 && at.x <= 30 && at.y >= -5 && at.y <= -2; }
bool isAtTutorialAngle(float angle) { return angle > 20 && angle < 25; }

bool isOnDeleteButton(Vec2 pointer) {
    const Vec2 corner = MainView::closeBtnBox->corner();
    const Vec2 reach = deleteReach * display::size();
    // The pointer's y counts from the bottom of the screen and the button's from the top, so one
    // is turned over.
    return Rect{corner.x, corner.y, reach.x, reach.y}.contains({pointer.x, display::size().y - pointer.y});
}

// Hitting one of these counts as hitting nothing, so the press can clear the selection.
bool isBackdrop(const Object& object) { return object.name == "Plane003" || object.name == "Crash"; }

void setAlpha(Object& handle, float alpha) {
    Renderer& renderer = *handle.get<Renderer>();
    renderer.setTint(renderer.tint().withAlpha(alpha));
}

void lowerDeadpointBelow(float height) {
    // The point only ever goes down here. If it is -10, a piece released at -8 lowers it to -13,
    // and one released at 0 then leaves it there.
    if (height - deadpointDepth >= TutorialCheck::Deadpoint) return;
    TutorialCheck::Deadpoint = height - deadpointDepth;
    log::debug("{} kill point", *TutorialCheck::Deadpoint);
}

void allowPanning(bool allowed) {
    if (RTCameraController::me) RTCameraController::me->setCameraSliderOnn(allowed);
}

}  // namespace

void RTController::describe(Schema<RTController>& schema) {
    schema.field("InventortList", &InventortList)
        .field("currentSelectedObject", &currentSelectedObject)
        .field("highLightedObject", &highLightedObject)
        .field("selectedObject", &selectedObject)
        .field("ControllerOnScreen", &ControllerOnScreen)
        .field("SnapOn", &SnapOn)
        .field("MouseRealsedNow", &MouseRealsedNow)
        .field("cameraUsing", &RTController::cameraUsing)
        .field("isRotating", &RTController::isRotating)
        .field("isTranslating", &RTController::isTranslating)
        .field("Poslock", &RTController::Poslock)
        .field("Rotlock", &RTController::Rotlock)
        .field("instance", &instance)
        .field("thisSelected", &RTController::thisSelected)
        .field("rotX", &RTController::rotX)
        .field("rotY", &RTController::rotY)
        .field("angleVector", &RTController::angleVector)
        .field("rotoffset", &RTController::rotoffset)
        .field("transOffset", &RTController::transOffset)
        .operation("DeleteObject", &RTController::DeleteObject);
}

void RTController::onStart() {
    instance = this;
    disc = object().find("TranslatingPlane");
    ring = object().find("RotatingPlane");
    object().setPosition({parked.x, 0, 0});
    ControllerOnScreen = false;
    // Sets the alpha of both handles, so they must have been found by now.
    letGo();
}

void RTController::onUpdate() {
    if (input::touches().size() > 1) return;
    // release() locks the position and turn() the rotation; the step ends in the first update that
    // finds both.
    if (Poslock == locked && Rotlock == locked) return endTutorialStep();
    if (MainView::nowinTestMode) {
        object().setPosition(parked);
        ControllerOnScreen = false;
        return;
    }
    // The release goes first, so that if both come in one frame the old drag ends before a new one
    // begins.
    if (input::pointerReleased()) release();
    if (input::pointerPressed()) press();

    // A pinch may have swallowed the release.
    if ((isRotating || isTranslating) && !input::pointerHeld()) letGo();
    // turn() and move() use the piece without a test of their own; hide() clears both flags, so
    // neither runs without one.
    if ((isRotating || isTranslating) && !highLightedObject) hide();
    if (isRotating) turn();
    if (isTranslating) move();
}

/// The handles keep one size on the screen, whatever the zoom.
void RTController::onLateUpdate() {
    // Half the height of the view at that distance, so a handle covers the same share of the
    // screen at any zoom. At 60 degrees it is about 2.31.
    const float scale = handleDistance * std::tan(glm::radians(cameraUsing->fieldOfView / 2));
    const Vec3 onScreen = cameraUsing->worldToScreen(object().position());
    for (const auto& handle : {disc, ring}) {
        // A depth of zero or less means that the piece is not in front of the camera, where its
        // screen position would mislead.
        handle->setActive(ControllerOnScreen && onScreen.z > 0);
        if (!handle->isActive()) continue;
        handle->setPosition(cameraUsing->screenToWorld({Vec2{onScreen}, handleDistance}));
        handle->setLocalScale(Vec3{scale});
    }
}

void RTController::endTutorialStep() {
    if (Tutorialhelp::isRunning()) Tutorialhelp::Obj->HideRTController();
    Tutorialhelp::advance();
    selectedObject = {};
    hide();
    // By hand, so that the handles go too: a tool that is switched off has no late update.
    onLateUpdate();
    setEnabled(false);
}

// Makes the piece the selected one and brings the tool to it. Each frame of a drag ends with this,
// after any step back, so the handles follow where the piece really is.
void RTController::select(Object& piece) {
    selectedObject = highLightedObject = piece;
    ControllerOnScreen = true;
    object().setPosition(piece.position());
    object().setEuler(piece.euler() + cameraUsing->object().euler());
}

void RTController::press() {
    const Vec2 pointer = input::pointer();
    if (pointer.y < deadStrip * display::size().y || ui::objectAt(pointer)) return;
    MouseRealsedNow = false;
    // The press ends there, so that it picks nothing that lies behind the button.
    if (selectedObject && isOnDeleteButton(pointer)) return DeleteObject();

    const bool keepsSelection = TutorialCheck::keepsSelection();
    if (!keepsSelection) {
        // Cleared before the ray is cast; pick() sets them again if a piece is hit, and select()
        // does so if a handle is.
        currentSelectedObject = selectedObject = {};
        Inventory::point = Vec2{0};
    }
    const RayHit hit = physics3d::raycast(cameraUsing->rayThrough(pointer));
    if (hit && !isBackdrop(*hit.object)) return pick(*hit.object);
    // A tutorial that keeps the selection also keeps the handles when the press hits nothing.
    if (keepsSelection) return;
    hide();
    Inventory::showOlderControls(true);
}

void RTController::pick(Object& hit) {
    // The colliders are on the parts of a piece.
    const Ref<Object> piece = hit.root();
    // Only pieces in the list become the selection. For a handle the root is not in it, and
    // highLightedObject still names the piece from before.
    if (std::find(InventortList->begin(), InventortList->end(), piece) != InventortList->end()) {
        currentSelectedObject = highLightedObject = selectedObject = piece;
    }
    if (!TutorialCheck::allowsWorkOn(highLightedObject)) {
        // A refused press drops the selection, except while the tutorial waits for a deletion,
        // which needs one.
        if (!TutorialCheck::awaitsDeletion()) currentSelectedObject = selectedObject = {};
        return;
    }

    // Otherwise the camera would pan along with the piece. The release does not undo this: panning
    // stays off until hide() allows it again.
    allowPanning(false);
    if (highLightedObject && ring == hit) return beginTurning();
    if (highLightedObject && (piece == highLightedObject || disc == hit)) return beginMoving();
    hide();
}

void RTController::beginTurning() {
    grip();
    select(*highLightedObject);
    setAlpha(*ring, heldAlpha);
    // Follows select(), since pointerAngle() measures around the tool's position. A piece at 30
    // degrees gripped at 100 gives 290; with the pointer at 110 turn() sets 400, which is 40, so
    // the piece turns by the same 10 degrees.
    rotoffset = highLightedObject->euler().z + 360 - pointerAngle();
    isRotating = true;
}

void RTController::beginMoving() {
    Leveleditorsound::startLoop(Leveleditorsound::moving);
    grip();
    select(*highLightedObject);
    setAlpha(*disc, heldAlpha);
    // Keeps the gripped point under the pointer. A piece at (10, 4) gripped at (11, 5) gives (-1,
    // -1), so a pointer at (15, 5) puts it at (14, 4).
    transOffset = Vec2{highLightedObject->position()} - pointerOnPlane();
    isTranslating = true;
}

void RTController::turn() {
    Leveleditorsound::startLoop(Leveleditorsound::turning);
    angleVector = {rotX, rotY, pointerAngle() + rotoffset};
    const Quat last = highLightedObject->localRotation();
    highLightedObject->setLocalEuler(angleVector);
    // The rotation is read back and compared first, so a pointer at rest costs no new count. A
    // turn that raises the count is taken back.
    if (highLightedObject->localRotation() != last && !keepsStanding())
        highLightedObject->setLocalRotation(last);
    select(*highLightedObject);
    if (Tutorialhelp::Obj && isAtTutorialAngle(wrapAngle(angleVector.z))) {
        Rotlock = locked;
        Tutorialhelp::Helpcount = Tutorialhelp::placed;
    }
}

void RTController::move() {
    TutorialCheck::noteDrag();
    constexpr float reach = LevelDocument::reach;
    // Limits the piece's centre, not the pointer, so the offset still holds when the pointer comes
    // back into range.
    const Vec2 position = glm::clamp(pointerOnPlane() + transOffset, Vec2{-reach, lowestY}, Vec2{reach});
    const Vec3 last = highLightedObject->position();
    highLightedObject->setPosition({position, 0});
    // The piece stops at the last place where the level still stands as well as before, so that nothing
    // that saves it midway, a Back key included, keeps a level that cannot be opened.
    if (Vec3{position, 0} != last && !keepsStanding()) highLightedObject->setPosition(last);
    select(*highLightedObject);
}

void RTController::grip() {
    // The measure for the whole drag. If 12 stand at the grip, any place with 12 or fewer is
    // accepted and 13 is refused, so a crowded level can still be worked on as long as it gets no
    // worse.
    standingAtGrip = MainView::levelInEditor().standing();
    toldWhyHeld = false;
}

bool RTController::keepsStanding() {
    if (MainView::levelInEditor().standing() <= standingAtGrip) return true;
    // The flag is set as it is read, so the message comes once for each grip and not in every
    // frame.
    if (!std::exchange(toldWhyHeld, true))
        editorScenes::tell(
            "Too many pieces would stand together there. Keep this one further from the others.");
    return false;
}

void RTController::release() {
    // These two tests need the flags that letGo() clears, so they stand before it.
    if (isRotating || isTranslating) MainView::showStanding();
    if (isTranslating) {
        thisSelected = true;
        lowerDeadpointBelow(object().position().y);
    }
    letGo();
    MouseRealsedNow = true;
    // The tool's position stands for the piece's, as select() left it there.
    if (Tutorialhelp::Obj && isAtTutorialPlace(object().position())) {
        Tutorialhelp::Helpcount = Tutorialhelp::moved;
        Poslock = locked;
        log::debug(" objectmatched  ");
    }
    TutorialCheck::noteRelease(object());
}

void RTController::letGo() {
    // Only the loop of a drag: any release would otherwise cut the sound of a deletion or a new piece short.
    if (isRotating || isTranslating) Leveleditorsound::silence();
    // Safe to repeat: with no drag under way this merely resets the offset and the handles' alpha.
    isRotating = isTranslating = false;
    rotoffset = 0;
    setAlpha(*disc, idleAlpha);
    setAlpha(*ring, idleAlpha);
}

void RTController::hide() {
    letGo();
    object().setPosition(parked);
    ControllerOnScreen = false;
    // Switching panning on also stops a glide and notes the pointer afresh, so the camera does not
    // jump.
    allowPanning(true);
}

void RTController::DeleteObject() {
    Leveleditorsound::playOnce(Leveleditorsound::deleting);
    if (!selectedObject || !TutorialCheck::allowDeletion()) return;
    MainView::removeFromLevel(*selectedObject);
    // Comes after the removal, which still needs selectedObject.
    dropSelection();
}

void RTController::dropSelection() {
    currentSelectedObject = selectedObject = {};
    hide();
}

Vec2 RTController::pointerOnPlane() const {
    const Ray ray = cameraUsing->rayThrough(input::pointer());
    // A pointer dragged far out of the window may not look at the plane at all.
    const float approach = std::max(ray.direction.z, 0.05f);
    // Distance along the ray to the piece's depth: from z -10 to a plane at 0 with a slope of 0.5
    // it is 20. The floor of 0.05 limits it to 200 and rules out a division by zero.
    return ray.at((highLightedObject->position().z - ray.origin.z) / approach);
}

float RTController::pointerAngle() const {
    // Measured in pixels on the screen, anticlockwise from the right; a pointer exactly on the
    // centre gives 0.
    const Vec2 arm = input::pointer() - Vec2{cameraUsing->worldToScreen(object().position())};
    return wrapAngle(glm::degrees(std::atan2(arm.y, arm.x)));
}

}  // namespace ridgerun

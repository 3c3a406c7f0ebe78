/*
 * Runs the camera flight before a ride and hands over to the main camera at its end. `onStart`
 * either begins the ride at once or hides the controls for the flight, and `onUpdate` travels
 * until the flight is skipped or lands, then starts the timer and destroys the component.
 * `isskiped` is static, so one skip also holds for later intros.
 */
#include "legacy/gameplay3d/Introcam.h"

#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/OlderLevel.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Introcam> registration{"Introcam"};

// Only the `Camera` component is switched, so the tagged object itself stays active and can be
// found again later.
void switchCamera(std::string_view tag, bool on) { scene::findTagged(tag)->get<Camera>()->setEnabled(on); }

void setRiding(bool riding) {
    olderLevel::showChildren(*scene::find("Controls"), riding);
    scene::find("Skip")->get<ScreenTexture>()->setEnabled(!riding);
    Introcam::nowstart = riding;
}

void beginRide() {
    switchCamera("MainCamera", true);
    switchCamera("Cam2", false);
    setRiding(true);
}

}  // namespace

void Introcam::describe(Schema<Introcam>& schema) {
    schema.inherit<WaypointMover>()
        .field("isskiped", &isskiped)
        .field("nowstart", &nowstart)
        .operation("Createplayer", &Introcam::Createplayer)
        .operation("clickcontrol", &Introcam::clickcontrol);
}

void Introcam::onStart() {
    log::debug("aa {}", log::flag(Leveltarget::isreset));
    if (isskiped) {
        beginRide();
    } else {
        after(0.1f, &Introcam::Createplayer);
        setRiding(false);
    }
    // The request is used up by being read. It comes after the branch above, so the intro is still
    // set up and the first `onUpdate` ends it.
    if (std::exchange(*Leveltarget::skipIt, false)) isskiped = true;
}

void Introcam::Createplayer() {
    // The flight may have ended earlier in this very frame.
    if (!nowstart) switchCamera("MainCamera", false);
}

void Introcam::onUpdate() {
    travel(isskiped ? 2 : 1);
    if (isskiped || isOn(*waypoints.at(0))) {
        beginRide();
        Leveltarget::ResetTimer();
        destroy();
    }
    // Looked at after the check for the end, so a press on "Skip" takes effect in the next frame.
    if (input::pointerPressed()) clickcontrol(input::pointer());
}

void Introcam::clickcontrol(Vec2 pos) {
    if (olderLevel::isHit("Skip", pos)) isskiped = true;
}

}  // namespace ridgerun

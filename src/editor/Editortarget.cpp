/*
 * Handles pausing during a ride: the pause panel, the pause button, and the game's time scale and
 * sound. PauseGame and continueGame are counterparts that change the panel, the static paused
 * flag, the time scale and the listener's volume together. A repeating check derives the button's
 * visibility from that flag and from the crash and finish flags of other classes, so those need
 * not know about the button.
 */
#include "editor/Editortarget.h"

#include "core/loading.h"
#include "editor/EditorScenes.h"
#include "legacy/gameplay3d/BodyTriggerCs.h"
#include "legacy/gameplay3d/Finishblast.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "legacy/gameplay3d/triggercheck.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Describe.h"
#include "platform/time/Frame.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {
const Registration<Editortarget> registration{"Editortarget"};

constexpr float buttonCheckSeconds = 0.4f;
}  // namespace

void Editortarget::describe(Schema<Editortarget>& schema) {
    schema.field("ispaused", &ispaused)
        .field("PauseObject", &Editortarget::PauseObject)
        .field("pauseBtn", &Editortarget::pauseBtn)
        .field("startTime", &startTime)
        .field("pauseOrgPos", &Editortarget::pauseOrgPos)
        .operation("PauseGame", &Editortarget::PauseGame)
        .operation("continueGame", &Editortarget::continueGame)
        .operation("GoHome", &Editortarget::GoHome)
        .operation("Changeclip", &Editortarget::Changeclip)
        .operation("Pause", &Editortarget::Pause)
        .operation("MovePauseBtnDown", &Editortarget::MovePauseBtnDown)
        .operation("BackToPlace", &Editortarget::BackToPlace)
        .operation("ShowPauseButton", &Editortarget::ShowPauseButton)
        .operation("ResetTimer", &Editortarget::ResetTimer);
    describeIdle(schema, {"moreGames"});
}

void Editortarget::onStart() {
    triggercheck::savepos = editorScenes::startMarker()->position();
    // The flag is static and outlives the scene, so a pause left over from an earlier one must be
    // cleared here.
    ispaused = false;
    // Recorded before the button is ever moved, because BackToPlace returns it to this spot.
    pauseOrgPos = pauseBtn->position();
    // The button is polled, so it can follow a change of the flags up to 0.4 seconds late.
    every(buttonCheckSeconds, &Editortarget::ShowPauseButton, 1);
}

void Editortarget::ResetTimer() { startTime = frame::time(); }

void Editortarget::ShowPauseButton() {
    pauseBtn->setActive(!(ispaused || BodyTriggerCs::Islevelcompleted || Motorcycle_Controller::crash ||
                          Finishblast::isfinished));
}

// Stops time and sound only. It neither opens the panel nor sets the paused flag, so the button's
// check does not treat this alone as a pause; continueGame undoes it.
void Editortarget::Pause() {
    audio::setListenerVolume(0);
    frame::setTimeScale(0);
}

void Editortarget::PauseGame() {
    PauseObject->setActive(true);
    ispaused = true;
    Pause();
    // Pausing in the editor thus also saves the level being built.
    editorScenes::saveEditedLevel();
}

void Editortarget::continueGame() {
    ispaused = false;
    frame::setTimeScale(1);
    PauseObject->setActive(false);
    // The music switch silences the music's own sources; the listener's volume is the pause's alone.
    audio::setListenerVolume(1);
}

void Editortarget::GoHome() {
    // Time scale and listener volume are global, so they are restored before leaving; otherwise
    // the menu would open frozen and silent.
    continueGame();
    loading::LoadTheLevel("2GlidmorMenu");
}

void Editortarget::Changeclip() {
    // The camera's own source is switched off first, so that its sound does not play over this
    // object's clip.
    scene::findTagged("MainCamera")->get<AudioSource>()->setEnabled(false);
    AudioSource& sound = *object().get<AudioSource>();
    // The source is enabled before it is told to play, as a disabled one would not be heard.
    sound.setEnabled(true);
    sound.play();
}

void Editortarget::MovePauseBtnDown() {
    tween::moveTo(pauseBtn, tween::all(pauseBtn->localPosition() + 10.0f * yAxis), {.time = 0.5f});
}

void Editortarget::BackToPlace() { tween::moveTo(pauseBtn, tween::all(pauseOrgPos), {.time = 0.5f}); }

}  // namespace ridgerun

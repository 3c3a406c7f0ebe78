/*
 * Freezes the level while the pause page is up. `Open` silences music and engine, and enabling the
 * page stops game time, so its entrance must run on real time.
 */
#include "menus/level/Pause_Kovrin.h"

#include "core/SoundManager.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<Pause_Kovrin> registration{"Pause_Kovrin"};

}  // namespace

void Pause_Kovrin::describe(Schema<Pause_Kovrin>& schema) {
    schema.inherit<LevelPage>().operation("goHome", &Pause_Kovrin::goHome);
}

void Pause_Kovrin::Open() {
    LevelPage::Open();
    if (!SoundManager::obj) return;
    SoundManager::obj->StopBgM();
    SoundManager::obj->stopBikeSound();
}

void Pause_Kovrin::onEnable() {
    frame::setTimeScale(0);
    constexpr Timing entrance{.time = 0.5f, .realTime = true};
    slideIn(objectsType1, {-val, 0}, entrance);
    fadeIn(objectsType2, entrance);
}

void Pause_Kovrin::goHome() {
    // `GoHome` leaves the time scale alone, so closing first keeps the menu from starting at 0.
    Close();
    GoHome();
    log::debug("home vbtn-----");
}

}  // namespace ridgerun

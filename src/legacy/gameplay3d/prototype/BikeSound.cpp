/*
 * Turns the state of the bike into sound by polling it on every update. Engine speed sets the
 * pitch and volume of two loops, while gear and skids are compared with the values of the last
 * update, so that only a change starts or stops a sound. `startEngine` plays the starting sound
 * and leaves the loops to a delayed routine.
 */
#include "legacy/gameplay3d/prototype/BikeSound.h"

#include "legacy/gameplay3d/prototype/Pro_Bike.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<BikeSound> registration{"BikeSound"};
}

void BikeSound::describe(Schema<BikeSound>& schema) {
    schema.field("lastGear", &BikeSound::lastGear)
        .field("engineStartSound", &BikeSound::engineStartSound)
        .field("gearingSound", &BikeSound::gearingSound)
        .field("IdleRPM", &BikeSound::IdleRPM)
        .field("highRPM", &BikeSound::highRPM)
        .field("skid", &BikeSound::skid)
        .field("isSkidingFront", &BikeSound::isSkidingFront)
        .field("isSkidingRear", &BikeSound::isSkidingRear)
        .field("linkToBike", &BikeSound::linkToBike)
        .field("highRPMAudio", &BikeSound::highRPMAudio)
        .field("skidSound", &BikeSound::skidSound)
        .operation("playEngineWorkSound", &BikeSound::playEngineWorkSound);
}

void BikeSound::onStart() {
    linkToBike = object().get<Pro_Bike>();
    // Taking the gear over here keeps the first update from sounding a gear change.
    lastGear = linkToBike->CurrentGear;
    engineAudio = object().get<AudioSource>();

    highRPMAudio = object().add<AudioSource>();
    highRPMAudio->clip = highRPM;
    highRPMAudio->loop = true;
    // Silent until `onUpdate` sets both from the engine speed.
    highRPMAudio->pitch = highRPMAudio->volume = 0;
    skidSound = object().add<AudioSource>();
    skidSound->clip = skid;
    startEngine();
}

void BikeSound::onUpdate() {
    // A wheel that rolls backwards gives negative revs, hence the absolute value. At 3000 of 6000
    // both volumes are 0.5, with the idle at pitch 1.5 and the other loop at 0.5. `MaxEngineRPM`
    // must not be 0.
    const float revs = std::abs(linkToBike->EngineRPM / linkToBike->MaxEngineRPM);
    engineAudio->pitch = revs + 1;
    engineAudio->volume = clamp01(1 - revs);
    highRPMAudio->pitch = revs;
    highRPMAudio->volume = clamp01(revs);

    if (input::keyHeld(Key::R)) {
        engineAudio->stop();
        engineAudio->pitch = 1;
        startEngine();
    }
    if (std::exchange(lastGear, linkToBike->CurrentGear) != linkToBike->CurrentGear)
        engineAudio->playOnce(gearingSound);
    followSkid(isSkidingRear, linkToBike->isRearSkidding());
    followSkid(isSkidingFront, linkToBike->isFrontSkidding());
}

void BikeSound::startEngine() {
    engineAudio->playOnce(engineStartSound);
    // Drops a start that is still waiting, so the loops begin one second after the latest call.
    stopRoutines();
    run(playEngineWorkSound());
}

Routine BikeSound::playEngineWorkSound() {
    co_await seconds(1);
    engineAudio->clip = IdleRPM;
    engineAudio->play();
    highRPMAudio->play();
}

void BikeSound::followSkid(bool& isSounding, bool isSkidding) {
    // Stores the new state and returns the old one; without a change the sound is left alone and
    // not restarted.
    if (std::exchange(isSounding, isSkidding) == isSkidding) return;
    if (isSkidding) return skidSound->play();
    skidSound->stop();
}

}  // namespace ridgerun

/*
 * Turns the state of a bike into sound and particles. onUpdate reads the bike each frame, switches
 * dirt and flames, and passes a Motion on to tuneEngine and watchForLanding. Once the bike is no
 * longer `riding`, idle lets the engine note settle and landings go unwatched. Two values carry
 * over between frames: the smoothed pitch and the seconds in the air.
 */
#include "gameplay/bike/RideFeedback.h"

#include <cmath>

#include "core/SoundManager.h"
#include "gameplay/bike/TrialBike.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<RideFeedback> registration{"RideFeedback"};

constexpr float idlePitch = 0.62f;
constexpr float pitchPerSpeed = 0.026f;
constexpr float throttlePitch = 0.22f;
constexpr float freeWheelPitch = 0.2f;  ///< More again when the driven wheel has nothing to push against.
constexpr float revRate = 5;
constexpr float shortestJump = 0.45f;

}  // namespace

void BikeFeedback::describe(Schema<BikeFeedback>& schema) {
    schema.field("dust", &BikeFeedback::dust)
        .field("thump", &BikeFeedback::thump)
        .field("pitch", &BikeFeedback::pitch);
}

void BikeFeedback::respondTo(const Motion& motion) {
    tuneEngine(motion);
    watchForLanding(motion);
}

void BikeFeedback::idle() { tuneEngine({}); }

void BikeFeedback::tuneEngine(const Motion& motion) {
    const float rev = motion.throttle * (throttlePitch + (motion.rearIsDown ? 0 : freeWheelPitch));
    // At full throttle and speed 10 the target is 0.62 + 0.22 + 0.26 = 1.10, or 1.30 with the rear
    // wheel up. The pitch is blended towards it, so the note does not jump.
    pitch = blend(pitch, idlePitch + rev + motion.speed * pitchPerSpeed, revRate * frame::delta());
    if (SoundManager::obj) SoundManager::obj->setPitch(pitch);
}

void BikeFeedback::watchForLanding(const Motion& motion) {
    // The first touch of either wheel resets the airtime: after 0.5 seconds it counts as a
    // landing, after a hop of 0.3 it does not.
    if (!motion.rearIsDown && !motion.frontIsDown) {
        secondsInAir += frame::delta();
    } else if (std::exchange(secondsInAir, 0) > shortestJump) {
        dust->play();
        if (!SoundManager::ismutesound) thump->play();
    }
}

void RideFeedback::describe(Schema<RideFeedback>& schema) {
    schema.inherit<BikeFeedback>()
        .field("bike", &RideFeedback::bike)
        .field("dirt", &RideFeedback::dirt)
        .field("flames", &RideFeedback::flames);
}

void RideFeedback::onUpdate() {
    const bool isRiding = bike->holded == TrialBike::riding;
    isRiding && bike->rayHit_back && bike->_vertical > 0 ? dirt->play() : dirt->stop();
    isRiding && bike->Isbooster ? flames->play() : flames->stop();
    if (!isRiding) return idle();
    // Reversing revs the engine as well, so the sign is dropped: -0.5 gives 0.5.
    respondTo({.throttle = std::abs(bike->_vertical),
               .speed = glm::length(bike->body->velocity()),
               .rearIsDown = static_cast<bool>(bike->rayHit_back),
               .frontIsDown = static_cast<bool>(bike->rayHit_front)});
}

}  // namespace ridgerun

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

void RideFeedback::describe(Schema<RideFeedback>& schema) {
    schema.field("bike", &RideFeedback::bike)
        .field("dirt", &RideFeedback::dirt)
        .field("dust", &RideFeedback::dust)
        .field("flames", &RideFeedback::flames)
        .field("thump", &RideFeedback::thump)
        .field("pitch", &RideFeedback::pitch);
}

void RideFeedback::onUpdate() {
    const bool isRiding = bike->holded == TrialBike::riding;
    tuneEngine(isRiding);
    isRiding && bike->rayHit_back && bike->_vertical > 0 ? dirt->play() : dirt->stop();
    isRiding && bike->Isbooster ? flames->play() : flames->stop();
    if (isRiding) watchForLanding();
}

void RideFeedback::tuneEngine(bool isRiding) {
    const float rev = std::abs(bike->_vertical) * (throttlePitch + (bike->rayHit_back ? 0 : freeWheelPitch));
    const float wanted =
        idlePitch + (isRiding ? rev + glm::length(bike->body->velocity()) * pitchPerSpeed : 0);
    pitch = blend(pitch, wanted, revRate * frame::delta());
    if (SoundManager::obj) SoundManager::obj->setPitch(pitch);
}

void RideFeedback::watchForLanding() {
    if (!bike->rayHit_back && !bike->rayHit_front) {
        secondsInAir += frame::delta();
    } else if (std::exchange(secondsInAir, 0) > shortestJump) {
        dust->play();
        if (!SoundManager::ismutesound) thump->play();
    }
}

}  // namespace ridgerun

/*
 * Reports the older bike's throttle, speed and wheel contact to BikeFeedback each frame, reading
 * the controller's private state as its friend. The engine loop starts with the level and ends
 * when control is lost.
 */
#include "core/SoundManager.h"
#include "gameplay/bike/RideFeedback.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "platform/physics3d/Body3D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {

/// For the older bike, whose engine runs for as long as it can be steered.
class OlderRideFeedback final : public BikeFeedback {
public:
    static void describe(Schema<OlderRideFeedback>& schema) {
        schema.inherit<BikeFeedback>().field("bike", &OlderRideFeedback::bike);
    }

private:
    void onStart() override {
        if (SoundManager::obj) SoundManager::obj->playBikeSound(SoundManager::engineLoop, 0, true);
    }

    void onUpdate() override {
        // A crash clears this flag in throwRider.
        if (!Motorcycle_Controller::isControllable) return cutEngine();
        // `inAir` dates from the last physics step, while the front wheel is probed now, with the
        // same reach of 0.2.
        respondTo({.throttle = bike->accelerate ? 1.0f : 0,
                   .speed = glm::length(bike->body->velocity()),
                   .rearIsDown = !bike->inAir,
                   .frontIsDown = static_cast<bool>(bike->probeBelow(*bike->frontWheel, 0.2f))});
    }

    void cutEngine() {
        if (SoundManager::obj) SoundManager::obj->stopBikeSound();
        // Switching itself off ends the updates, so the sound is stopped only once.
        setEnabled(false);
    }

    Ref<Motorcycle_Controller> bike;
};

namespace {
const Registration<OlderRideFeedback> registration{"OlderRideFeedback"};
}

}  // namespace ridgerun

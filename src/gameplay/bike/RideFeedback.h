#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class AudioSource;
class ParticleSystem;
class TrialBike;

/// Lets the player hear and see a bike work: the engine's note, and the thump and dust of a landing. It
/// changes nothing in the ride.
class BikeFeedback : public Behaviour {
public:
    static void describe(Schema<BikeFeedback>& schema);

protected:
    struct Motion {
        float throttle = 0;  ///< 0 to 1.
        float speed = 0;
        bool rearIsDown = true;
        bool frontIsDown = true;
    };

    // One of these each frame.
    void respondTo(const Motion& motion);
    void idle();

private:
    void tuneEngine(const Motion& motion);
    void watchForLanding(const Motion& motion);

    Ref<ParticleSystem> dust;
    Ref<AudioSource> thump;

    float pitch = 1;
    float secondsInAir = 0;
};

/// For the trial bike, which also throws dirt, and flames in a boost.
class RideFeedback final : public BikeFeedback {
public:
    static void describe(Schema<RideFeedback>& schema);

private:
    void onUpdate() override;

    Ref<TrialBike> bike;
    Ref<ParticleSystem> dirt;
    Ref<ParticleSystem> flames;
};

}  // namespace ridgerun

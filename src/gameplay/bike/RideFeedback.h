#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class AudioSource;
class ParticleSystem;
class TrialBike;

/// Lets the player hear and see the bike work: the engine's note, dirt from the driven wheel, a boost's
/// flames, and the thump and dust of a landing. It changes nothing in the ride.
class RideFeedback final : public Behaviour {
public:
    static void describe(Schema<RideFeedback>& schema);

private:
    void onUpdate() override;
    void tuneEngine(bool isRiding);
    void watchForLanding();

    Ref<TrialBike> bike;
    Ref<ParticleSystem> dirt;
    Ref<ParticleSystem> dust;
    Ref<ParticleSystem> flames;
    Ref<AudioSource> thump;

    float pitch = 1;
    float secondsInAir = 0;
};

}  // namespace ridgerun

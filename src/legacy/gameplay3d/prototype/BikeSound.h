#pragma once

#include <memory>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class AudioClip;
class AudioSource;
class Pro_Bike;

/// The prototype bike's engine, gears and tyres. Its object needs an audio source, on which the idling
/// engine fades out as a second source brings in the engine at speed.
class BikeSound final : public Behaviour {
public:
    static void describe(Schema<BikeSound>& schema);

private:
    void onStart() override;
    void onUpdate() override;

    void startEngine();
    Routine playEngineWorkSound();
    void followSkid(bool& isSounding, bool isSkidding);

    Ref<Pro_Bike> linkToBike;
    int lastGear = 0;
    Ref<AudioSource> engineAudio;
    Ref<AudioSource> highRPMAudio;
    Ref<AudioSource> skidSound;
    std::shared_ptr<AudioClip> engineStartSound;
    std::shared_ptr<AudioClip> gearingSound;
    std::shared_ptr<AudioClip> IdleRPM;
    std::shared_ptr<AudioClip> highRPM;
    std::shared_ptr<AudioClip> skid;
    bool isSkidingFront = false;
    bool isSkidingRear = false;
};

}  // namespace ridgerun

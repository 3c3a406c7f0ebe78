#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class AudioClip;
class AudioSource;

/// The editor's sounds, on the object "Soundmanager".
class Leveleditorsound final : public Behaviour {
public:
    enum Clip { deleting = 1, moving, turning, creating };

    static void describe(Schema<Leveleditorsound>& schema);

    // These send the matching message to that object, if the scene has one.
    static void playOnce(Clip clip);
    static void startLoop(Clip clip);
    static void silence();

    /// Plays for half a second at most. Neither this nor the loop interrupts a sound that is playing.
    void Checksound(int Number);
    void Checksoundloop(int Number);
    void Stopsound();

private:
    void start(int number, bool loop);

    std::vector<std::shared_ptr<AudioClip>> Sounds;
};

}  // namespace ridgerun

/*
 * Plays the editor's sounds through a single audio source. The static functions send a message to
 * the object "Soundmanager", and the operation registered there under the same name does the work,
 * so the names in send() and describe() must agree.
 */
#include "editor/tools/Leveleditorsound.h"

#include "core/SoundManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Leveleditorsound> registration{"Leveleditorsound"};

void send(std::string_view message, const std::vector<std::string>& arguments = {}) {
    if (const auto receiver = scene::find("Soundmanager")) receiver->send(message, arguments);
}

}  // namespace

void Leveleditorsound::describe(Schema<Leveleditorsound>& schema) {
    schema.field("Sounds", &Leveleditorsound::Sounds)
        .operation("Checksound", &Leveleditorsound::Checksound)
        .operation("Checksoundloop", &Leveleditorsound::Checksoundloop)
        .operation("Stopsound", &Leveleditorsound::Stopsound);
}

void Leveleditorsound::playOnce(Clip clip) { send("Checksound", {std::to_string(clip)}); }
void Leveleditorsound::startLoop(Clip clip) { send("Checksoundloop", {std::to_string(clip)}); }
void Leveleditorsound::silence() { send("Stopsound"); }

void Leveleditorsound::Checksound(int Number) {
    start(Number, false);
    after(0.5f, &Leveleditorsound::Stopsound);
}

void Leveleditorsound::Checksoundloop(int Number) { start(Number, true); }

void Leveleditorsound::Stopsound() { object().get<AudioSource>()->stop(); }

void Leveleditorsound::start(int number, bool loop) {
    AudioSource& source = *object().get<AudioSource>();
    // at() throws for a number outside the list. Clip starts at 1, so its four values need a list
    // of at least five entries.
    source.clip = Sounds.at(number);
    source.loop = loop;
    // Leaving a playing source alone lets RTController::turn() ask for its loop in every frame
    // without restarting it.
    if (!source.isPlaying() && !SoundManager::ismutesound) source.play();
}

}  // namespace ridgerun

/*
 * Plays the splash sound, keeps the screen awake, fades in the title and after four seconds loads
 * the menu scene.
 */
#include "core/Premenu.h"

#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<Premenu> registration{"Premenu"};

constexpr float splashSeconds = 4;

}  // namespace

void Premenu::describe(Schema<Premenu>& schema) {
    schema.field("runWithOutStop", &runWithOutStop).operation("Menu", &Premenu::Menu);
}

void Premenu::onStart() {
    object().get<AudioSource>()->play();
    application::keepScreenAwake();
    // The fade ends at 2 s (1.5 + 0.5), halfway through the splash.
    tween::fadeTo(scene::find("Title"), 1, {.time = 0.5f, .delay = 1.5f, .ease = Ease::easeInExpo});
    after(splashSeconds, &Premenu::Menu);
}

void Premenu::Menu() {
    // The flag is read only at this moment. If it is cleared, nothing here tries again, so `Menu`
    // has to be called anew once it is set.
    if (runWithOutStop) scene::load("Menu");
}

}  // namespace ridgerun

/*
 * Keeps the scene's effects behind a static reference, set on creation, so that callers can play a
 * standing effect without holding the object.
 */
#include "gameplay/run/GameEffectsControler.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Schema.h"
#include "platform/scene/Template.h"

namespace ridgerun {
namespace {

const Registration<GameEffectsControler> registration{"GameEffectsControler"};

}  // namespace

void GameEffectsControler::describe(Schema<GameEffectsControler>& schema) {
    schema.field("particleSystems", &GameEffectsControler::particleSystems)
        .field("EndParticleEffects", &GameEffectsControler::EndParticleEffects)
        .field("savePointEffect", &GameEffectsControler::savePointEffect)
        .field("stareffparent", &GameEffectsControler::stareffparent)
        .field("instance", &instance);
}

// The member pointer picks the effect, as in `&GameEffectsControler::savePointEffect`, so one
// function serves them all. Stopping first lets an effect that is still playing start afresh at
// its new place.
void GameEffectsControler::playAt(Ref<ParticleSystem> GameEffectsControler::*effect, Vec3 position) {
    if (!instance || !(*instance.*effect)) return;
    ParticleSystem& particles = *(*instance.*effect);
    particles.object().setPosition(position);
    particles.stop();
    particles.play();
}

}  // namespace ridgerun

#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ParticleSystem;
class Template;

/// The scene's effects, for whoever sets them off.
class GameEffectsControler final : public Behaviour {
public:
    static void describe(Schema<GameEffectsControler>& schema);

    /// Moves one of the scene's standing effects to `position` and plays it; in a scene without it, nothing.
    static void playAt(Ref<ParticleSystem> GameEffectsControler::*effect, Vec3 position);

    static inline Ref<GameEffectsControler> instance;

    std::vector<std::shared_ptr<Template>> particleSystems;       ///< The first is the burst at the finish.
    std::array<std::shared_ptr<Template>, 3> EndParticleEffects;  ///< The fireworks that follow it.
    Ref<ParticleSystem> savePointEffect;
    Ref<ParticleSystem> stareffparent;  ///< The sparkle of a coin that is picked up.

private:
    void onCreate() override { instance = this; }
};

}  // namespace ridgerun

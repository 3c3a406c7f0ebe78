#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Body2D;

/// Holds the 2D bodies of its children still, and lets them all fall soon after its zone fires.
class Enablegravity final : public Behaviour {
public:
    static void describe(Schema<Enablegravity>& schema);
    void Startnow();
    /// Puts everything back as it stood, and re-arms the zone.
    void Resetagain();

private:
    void onStart() override;
    void Storepos();
    void AfterDelay();
    /// The first body in each child that has one.
    std::vector<Ref<Body2D>> bodies() const;

    std::vector<Ref<Body2D>> allrigids;
    std::vector<Vec3> pos, rot;  ///< Where each of them stood.
    Vec3 Initialpos{};           ///< These two are of the top object of the tree.
    Vec3 Initialrot{};
    Ref<Object> Triggerobj;  ///< Carries the zone to re-arm; may be empty.
};

}  // namespace ridgerun

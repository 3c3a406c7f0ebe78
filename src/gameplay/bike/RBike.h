#pragma once

#include "gameplay/bike/TrialBike.h"

namespace ridgerun {

class Camera;

/// The player's bike. It brings its own controls overlay and points the follow camera at itself.
class RBike final : public TrialBike {
public:
    /// The bike that was equipped or started last.
    static inline Ref<RBike> obj;

    static void describe(Schema<RBike>& schema);

    /// Frees the ragdoll; in a race it asks for a respawn instead.
    void ConvertAnimToPhyChar();
    void ConvertBodyTo3D() override;
    /// The two above, for a rider who has hit something. False if the ride was already over.
    bool crash();
    /// The crash of a bomb.
    void Exploid();
    /// Puts the bike back above the respawn point.
    void Regenerate();
    void ClearBikeSet() override;

    Ref<Camera> UICamera;  ///< That of the controls overlay.
    Vec3 SafePointPos_MultiPlayer{};

private:
    void onStart() override;
    void onPhysicsStep() override;
    void readControls();
    void press(std::string_view control);
};

}  // namespace ridgerun

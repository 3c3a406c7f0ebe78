#pragma once

#include "platform/physics/Layers.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Body3D;

/// Throws a fast 3D body back in front of a thin collider that it crossed within one physics step.
/// `layerMask` must leave out the body's own layer, or it meets itself.
class DontGoThroughThings final : public Behaviour {
public:
    static void describe(Schema<DontGoThroughThings>& schema);

private:
    void onCreate() override;
    void onPhysicsStep() override;

    Layers layerMask;
    float skinWidth = 0.1f;
    float minimumExtent = 0;
    float partialExtent = 0;  ///< How far before the obstacle the body is put.
    float sqrMinimumExtent = 0;
    Vec3 previousPosition{};
    Ref<Body3D> myRigidbody;
};

}  // namespace ridgerun

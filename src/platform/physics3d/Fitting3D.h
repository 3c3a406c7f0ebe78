#pragma once

#include "platform/physics3d/Mount3D.h"
#include "platform/render/Mesh.h"

namespace ridgerun {

/// What the solver has of one live collider.
class Fitting3D {
public:
    explicit Fitting3D(Collider3D& owner) : collider(owner) {}

    /// The collider's shape at its object's present scale; null if it has none. Whoever holds on to it
    /// is unharmed by a later one.
    std::shared_ptr<btCollisionShape> shape(bool mustBeConvex);
    /// Where the shape's centre is, from `from`.
    Pose poseFrom(const Object& from) const;
    void forgetShape() {
        made.reset();
        placed.reset();
    }

    /// The collider's bounds in the world, while its object has not moved since.
    struct Placed {
        unsigned version;
        Bounds bounds;
    };
    std::optional<Placed> placed;

    Body3D* body = nullptr;
    bool isPartOfBody = false;                 ///< Otherwise it is in `ownMount`.
    std::shared_ptr<btCollisionShape> fitted;  ///< The shape that a mount is using.
    Pose fittedPose;
    std::unique_ptr<Mount3D> ownMount;
    unsigned seenVersion = 0;
    bool stale = true;

private:
    Collider3D& collider;
    std::shared_ptr<btCollisionShape> made;
    Vec3 madeScale{};
    bool madeConvex = false;
};

}  // namespace ridgerun

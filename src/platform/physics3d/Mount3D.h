#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Layers.h"
#include "platform/physics/Tether.h"

namespace ridgerun {

class Body3D;
class Collider3D;

inline btVector3 native(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform native(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, native(pose.position)};
}
inline Vec3 plain(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose plain(const btTransform& place) {
    const btQuaternion q = place.getRotation();
    return {plain(place.getOrigin()), Quat{q.w(), q.x(), q.y(), q.z()}};
}

/// A body of the solver that stands for an object. A dynamic `Body3D` has one with all its solid colliders,
/// a kinematic one has a bare one for its joints, and every other collider has one to itself.
class Mount3D {
public:
    struct Part {
        Collider3D* collider;
        btCollisionShape* shape;
        Pose pose;  ///< Of the shape's centre, from the object.
    };

    /// What its first part brings to judging whether it can meet another, read once: the solver asks it of
    /// every pair that it finds, again each time that a body leaves the room it was given.
    struct Kind {
        bool isSolid = false;  ///< It has parts.
        bool matters = false;  ///< It is dynamic or a trigger, so that a meeting can change something.
        const Body3D* body = nullptr;
        int layer = 0;
        Layers ignores;
    };

    /// With no `mass` it follows the object. With no `centreOfMass` the parts decide.
    Mount3D(btDiscreteDynamicsWorld& solver, const Object& owner, std::vector<Part> parts, float mass = 0,
            std::optional<Vec3> centreOfMass = {});
    ~Mount3D();
    Mount3D(const Mount3D&) = delete;
    Mount3D& operator=(const Mount3D&) = delete;

    static Mount3D& of(const btCollisionObject& body) {
        return *static_cast<Mount3D*>(body.getUserPointer());
    }

    btRigidBody& body() const { return *solid; }
    bool isDynamic() const { return solid->getInvMass() > 0; }
    const std::vector<Part>& parts() const { return held; }
    const Kind& kind() const { return ownKind; }
    /// The collider that a contact's child index names.
    Collider3D& colliderAt(int index) const;

    /// Where the solver has the object.
    Pose pose() const;
    /// A pose that is given from the object, as the solver wants it: from the centre of mass.
    btTransform fromCentre(const Pose& local) const;

    /// Puts the body where the object is.
    void jump();
    /// For a body that is not dynamic: the same, and if it `glides` it has the velocity of that move.
    void chase(bool glides);

private:
    btCollisionShape& assembleShape();

    btDiscreteDynamicsWorld& world;
    const Object& object;
    std::vector<Part> held;
    Pose centre;                                 ///< Of the solver's body, from the object.
    std::unique_ptr<btCollisionShape> assembly;  ///< Null when the one part's shape serves as it is.
    std::unique_ptr<btRigidBody> solid;
    Kind ownKind;
    unsigned seenVersion = 0;
};

}  // namespace ridgerun

/*
 * Builds one Bullet rigid body from the shapes of some colliders and keeps it in step with its
 * scene object. The constructor settles the centre of mass first, then arranges the shape about
 * it, sets the flags and only then enters the body in the world. The solver's body stands at that
 * centre and not at the object's origin, so `jump` adds the centre on the way in and `pose` takes
 * it off on the way out. A massless mount is led by `chase`, which finds a move by comparing the
 * object's transform version with the one last seen.
 */
#include "platform/physics3d/Mount3D.h"

#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/Fitting3D.h"
#include "platform/scene/Object.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

constexpr float longestGlide = 1.5f;
constexpr float bareRadius = 0.3f;  ///< A body without colliders turns like a ball of this size.

btVector3 sizeOf(const btCollisionShape& shape) {
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    return high - low;
}

/// A lone part lends its attitude too, so that its shape serves as it is: only such a body can be swept.
Pose middleOf(const std::vector<Mount3D::Part>& parts) {
    if (parts.size() == 1) return parts[0].pose;
    // The first three numbers gather position times volume and `w` gathers the volume. Boxes of
    // volume 1 at x = 0 and 3 at x = 4 give 12 / 4, a middle at x = 3. No parts, or only flat
    // ones, leave `w` at 0 and the object's origin is used.
    Vec4 sum{0};
    for (const Mount3D::Part& part : parts) {
        const btVector3 size = sizeOf(*part.shape);
        sum += Vec4{part.pose.position, 1} * (size.x() * size.y() * size.z());
    }
    return {sum.w > 0 ? Vec3{sum} / sum.w : Vec3{0}};
}

}  // namespace

Mount3D::Mount3D(btDiscreteDynamicsWorld& solver, const Object& owner, std::vector<Part> parts, float mass,
                 std::optional<Vec3> centreOfMass)
    : world(solver),
      object(owner),
      held(std::move(parts)),
      centre(centreOfMass ? Pose{*centreOfMass} : middleOf(held)) {
    btCollisionShape& shape = assembleShape();
    btRigidBody::btRigidBodyConstructionInfo info{mass, nullptr, &shape};
    if (mass > 0) shape.calculateLocalInertia(mass, info.m_localInertia);
    if (!held.empty()) {
        // The solver multiplies the two sides' frictions; their geometric mean is wanted.
        info.m_friction = std::sqrt(std::max(0.0f, held[0].collider->friction));
        // Restitutions are multiplied as well: bounces of 1 and 0.25 become 1 * 0.5 = 0.5.
        info.m_restitution = std::sqrt(clamp01(held[0].collider->bounce));
    }
    solid = std::make_unique<btRigidBody>(info);
    // `Mount3D::of` reads this back. Entering the world can already ask the pair filter about this
    // body, so the pointer and `ownKind` must both be set before `addRigidBody`.
    solid->setUserPointer(this);
    if (!held.empty()) {
        const Collider3D& first = *held[0].collider;
        ownKind = {.isSolid = true,
                   .matters = isDynamic() || first.isTrigger(),
                   .body = first.fitting->body,
                   .layer = first.object().layer,
                   .ignores = first.ignores};
    }

    int flags = mass > 0 ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (held.empty() || held[0].collider->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // The library calls the contact callback, which smooths mesh edges, only for bodies with this
    // flag.
    if (shape.isConcave()) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    solid->setCollisionFlags(flags);
    // Must precede `addRigidBody`, which gives the world's gravity to dynamic bodies without the
    // flag. The weight is applied by `World3D::handOver` instead.
    solid->setFlags(BT_DISABLE_WORLD_GRAVITY);

    // A step longer than half its thickness is swept, so that it cannot pass through a thin wall.
    const btVector3 size = sizeOf(shape);
    const float halfThickness = size[size.minAxis()] / 2;
    // A threshold of 0 turns sweeping off. A dynamic body 0.4 thick is swept once a pass moves it
    // more than 0.2, with a sphere of radius 0.12.
    solid->setCcdMotionThreshold(mass > 0 ? halfThickness : 0);
    solid->setCcdSweptSphereRadius(0.6f * halfThickness);

    jump();
    world.addRigidBody(solid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
}

Mount3D::~Mount3D() { world.removeRigidBody(solid.get()); }

// An index outside the parts, such as the -1 of a shape without children, means the first part.
// There must be one: `canMeet` refuses a mount without parts, so none gets here through a contact.
Collider3D& Mount3D::colliderAt(int index) const {
    const bool isChild = index > 0 && index < static_cast<int>(held.size());
    return *held[isChild ? static_cast<std::size_t>(index) : 0].collider;
}

// With a centre 1 above the object, an upright body at height 5 puts the object at height 4.
Pose Mount3D::pose() const { return plain(solid->getWorldTransform() * native(centre).inverse()); }

btTransform Mount3D::fromCentre(const Pose& local) const { return native(local.seenFrom(centre)); }

void Mount3D::jump() {
    // Noted even if the pose turns out unusable, so `chase` tries again only after the next
    // change.
    seenVersion = object.transformVersion();
    const Pose target = Pose::of(object);
    if (!target.isSound()) return;
    solid->setWorldTransform(native(target.then(centre)));
    solid->setInterpolationWorldTransform(solid->getWorldTransform());
    solid->updateInertiaTensor();
    // The solver does not refresh the boxes of inactive bodies, so a moved one does it here. In
    // the constructor there is no handle yet.
    if (solid->getBroadphaseHandle()) world.updateSingleAabb(solid.get());
}

// The step after the last move still gets past the first test, because the body is active: it
// clears the velocity and puts the body to sleep. From then on the call returns at once.
void Mount3D::chase(bool glides) {
    const bool moved = object.transformVersion() != seenVersion;
    if (!moved && !solid->isActive()) return;

    // Must be read before `jump` overwrites it, since the velocity comes from the difference. A
    // move of 1.5 or more counts as a leap and gives none, so it does not fling what it touches.
    const btTransform before = solid->getWorldTransform();
    if (moved) jump();
    btVector3 linear{0, 0, 0}, angular{0, 0, 0};
    if (moved && glides && before.getOrigin().distance(solid->getWorldTransform().getOrigin()) < longestGlide)
        btTransformUtil::calculateVelocity(before, solid->getWorldTransform(), frame::step, linear, angular);
    solid->setLinearVelocity(linear);
    solid->setAngularVelocity(angular);
    // Only while it is active does it wake what it touches.
    solid->forceActivationState(moved ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

btCollisionShape& Mount3D::assembleShape() {
    if (held.empty()) return *(assembly = std::make_unique<btSphereShape>(bareRadius));
    // A lone part still needs a compound if a given centre of mass differs from its pose. The
    // compound only borrows its children, so the colliders' shapes must outlive this mount.
    if (held.size() == 1 && held[0].pose == centre) return *held[0].shape;

    auto compound = std::make_unique<btCompoundShape>(false);
    for (const Part& part : held) compound->addChildShape(fromCentre(part.pose), part.shape);
    return *(assembly = std::move(compound));
}

}  // namespace ridgerun

#pragma once

#include <memory>
#include <optional>

#include "platform/physics/Tether.h"
#include "platform/scene/Component.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace ridgerun {

class Body3D;

/// Joins the nearest body on or above its object to another, as the two stand when the joint is enabled.
/// Joined bodies pass through each other. Disabling or destroying it lets go.
class Joint3D : public Component {
public:
    static void describe(Schema<Joint3D>& schema);

    Joint3D();
    ~Joint3D() override;

    Ref<Body3D> connectedBody;  ///< Left empty, the joint holds on to the world.
    Vec3 anchor{};              ///< This and the axis are in the object's own space.
    Vec3 axis = zAxis;

private:
    friend class World3D;

    void onEnable() final;
    void onDisable() final;
    /// The frames lie at the anchor with their z along the axis, each seen from its body's centre of mass.
    virtual std::unique_ptr<btTypedConstraint> join(btRigidBody& own, btRigidBody& base,
                                                    const btTransform& ownFrame,
                                                    const btTransform& baseFrame) const = 0;

    Ref<Body3D> ownBody;
    Pose inOwn;
    std::optional<Pose> inConnected;  ///< Empty for a joint that holds on to the world.
    std::unique_ptr<btTypedConstraint> link;
};

/// Lets the body turn about the axis.
class HingeJoint3D final : public Joint3D {
public:
    static void describe(Schema<HingeJoint3D>& schema);

    std::optional<Vec2> limits;  ///< The lowest and the highest angle, in degrees from the first pose.
    float stiffness = 0;         ///< Of a spring back to the first pose: torque per radian.
    float damping = 0;           ///< Torque per radian per second.

private:
    std::unique_ptr<btTypedConstraint> join(btRigidBody& own, btRigidBody& base, const btTransform& ownFrame,
                                            const btTransform& baseFrame) const override;
};

/// Lets the body slide along the axis, on a spring.
class SliderJoint3D final : public Joint3D {
public:
    static void describe(Schema<SliderJoint3D>& schema);

    Vec2 travel{-1, 1};   ///< How far it may go either way from the first pose.
    float stiffness = 0;  ///< Force per unit.
    float damping = 0;    ///< Force per unit per second.

private:
    std::unique_ptr<btTypedConstraint> join(btRigidBody& own, btRigidBody& base, const btTransform& ownFrame,
                                            const btTransform& baseFrame) const override;
};

/// A shoulder or a hip: the axis swings within a cone, and the body twists about it.
class ConeJoint3D final : public Joint3D {
public:
    static void describe(Schema<ConeJoint3D>& schema);

    float swing = 45;  ///< Degrees to every side.
    float twist = 20;  ///< Degrees either way.

private:
    std::unique_ptr<btTypedConstraint> join(btRigidBody& own, btRigidBody& base, const btTransform& ownFrame,
                                            const btTransform& baseFrame) const override;
};

}  // namespace ridgerun

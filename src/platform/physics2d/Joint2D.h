#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class b2Body;
class b2Joint;

namespace ridgerun {

class Body2D;

/// Joins the nearest body on or above its object to another, as the two stand at its first step.
/// Disabling it lets go.
class Joint2D : public Component {
public:
    static void describe(Schema<Joint2D>& schema);

    Ref<Body2D> connectedBody;  ///< Left empty, the joint holds on to the world.
    Vec2 anchor{};              ///< In the object's own space.
    bool collideConnected = false;

private:
    friend class World2D;

    void onEnable() final;
    void onDisable() final;
    virtual b2Joint* join(b2Body& base, b2Body& own, Vec2 worldAnchor) const = 0;

    b2Joint* link = nullptr;
    bool hadConnectedBody = false;  ///< So that losing it does not pin the body to the world.
};

/// Lets the body turn about the anchor.
class HingeJoint2D final : public Joint2D {
public:
    static void describe(Schema<HingeJoint2D>& schema);

    std::optional<Vec2> limits;  ///< The lowest and the highest angle, in degrees from the first pose.
    float motorSpeed = 0;        ///< Degrees per second.
    float motorTorque = 0;       ///< The most that the motor gives; with no speed it is friction.

private:
    b2Joint* join(b2Body& base, b2Body& own, Vec2 worldAnchor) const override;
};

/// Goes on a wheel: it spins freely and slides on a spring along an axis of the connected body.
class WheelJoint2D final : public Joint2D {
public:
    static void describe(Schema<WheelJoint2D>& schema);

    Vec2 axis{0, 1};           ///< The way in which a bump pushes the wheel, in the connected body's space.
    Vec2 travel{-0.2f, 0.2f};  ///< How far it may drop and rise from its first place.
    float stiffness = 1000;    ///< Force per unit of length.
    float damping = 100;       ///< Force per unit of speed.
    float preload = 0;         ///< How far the spring is already pressed in at the first place.

private:
    b2Joint* join(b2Body& base, b2Body& own, Vec2 worldAnchor) const override;
};

}  // namespace ridgerun

#pragma once

#include <box2d/box2d.h>

#include "platform/base/Math.h"

namespace ridgerun {

class Object;
struct Pose;

inline b2Vec2 native(Vec2 v) { return {v.x, v.y}; }
inline Vec2 plain(b2Vec2 v) { return {v.x, v.y}; }

/// The turn of an attitude as seen along z, in radians.
float planeAngle(Quat rotation);

/// A body of the solver that stands for an object: that of a `Body2D`, or of a collider that has none.
class Mount2D {
public:
    Mount2D(b2World& world, const Object& owner, b2BodyType type);
    ~Mount2D();
    Mount2D(const Mount2D&) = delete;
    Mount2D& operator=(const Mount2D&) = delete;

    b2Body& body() const { return *solid; }
    /// Where the solver has the object.
    Pose pose() const;

    /// A body that is slid along z by its parent stays there.
    void slide(float alongZ) { z += alongZ; }
    /// Puts the body where the object is, without sweeping through what lies between.
    void jump();
    /// For a body that is not dynamic: gives it the velocity that takes it to its object during step
    /// number `step`, so that it carries what stands on it. Too long a way is jumped.
    void chase(int step);

private:
    /// The object's angle, in the same winding as the body's.
    float nearestAngle(Quat rotation) const;
    void stop();

    const Object& object;
    b2Body* solid;
    float z = 0;
    Quat tilt = noRotation;  ///< What the object's attitude has besides a turn about z.
    unsigned seenVersion = 0;
    int firstStep = -1;
    int glideStep = -1;  ///< The step for which its velocity is meant.
};

}  // namespace ridgerun

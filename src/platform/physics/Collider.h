#pragma once

#include "platform/base/Math.h"
#include "platform/physics/Layers.h"
#include "platform/scene/Component.h"

namespace ridgerun {

/// A shape that things meet. It belongs to the nearest body on or above its object. With no body it stands
/// still until something moves its object, and then it pushes and carries whatever is in its way.
class Collider : public Component {
public:
    static void describe(Schema<Collider>& schema);

    /// A trigger reports what overlaps it and stops nothing.
    bool isTrigger() const { return trigger; }
    void setTrigger(bool on);

    /// Call this after changing a field of a collider that is in use.
    virtual void refit() = 0;

    /// Whether their layers let the two meet.
    bool canMeet(const Collider& other) const;
    /// Unique in the launch and rising with age, so that nothing need be ordered by address.
    int serial() const { return number; }

    float friction = 0.6f;
    float bounce = 0;
    Layers ignores;

protected:
    Collider();

private:
    int number;
    bool trigger = false;
};

/// Where a ray met a collider.
struct RayHit {
    Ref<Object> object;  ///< The collider's; empty when the ray met nothing.
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(object); }
};

}  // namespace ridgerun

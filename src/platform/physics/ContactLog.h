#pragma once

#include <array>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Turns "these touch now", told after every step, into enter, stay and exit calls.
class ContactLog {
public:
    using Hook = void (Behaviour::*)(const Contact&);
    struct Hooks {
        Hook enter, stay, exit;
    };

    struct Side {
        Ref<Collider> collider;
        Ref<Object> body;  ///< Empty for a collider without one.
    };

    ContactLog(Hooks collisionHooks, Hooks triggerHooks) : collision(collisionHooks), trigger(triggerHooks) {}

    /// `normal` points from `second` to `first`. A pair may be told more than once.
    void add(Side first, Side second, Vec3 point, Vec3 normal);
    /// Calls the behaviours, in the order of the colliders' ages, and starts the next step's list.
    void deliver();

private:
    struct Touch {
        std::array<int, 3> key;  ///< The two serials, and whether either is a trigger.
        Side first, second;
        Vec3 point, normal;
    };

    void announce(const Touch& touch, Hook Hooks::*phase) const;

    Hooks collision, trigger;
    std::vector<Touch> before, now;
};

}  // namespace ridgerun
